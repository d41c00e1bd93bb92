// The cabinet (spray, then wipe) and the dishes (scrub, rinse, next plate).
#include "KitchenPlay.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace activitytest {
namespace {

constexpr const char kSponge[] = "sounds/cleaning-with-sponge.mp3";
constexpr const char kCompletion[] = "sounds/completion-sound-1.mp3";

class KitchenScrubbingTest : public KitchenTest {
  protected:
    /// Plays up to the cabinet's spray being live.
    void toCabinet() {
        start();
        playDust();
        playPlates();
        // Opens the cabinet directly, because playCabinet() would also use up the spray and the
        // cloth.
        tap("btn2");
        after(h.now(), 3.3333);
    }
    int opacity(const std::string& name) { return node(name)->opacity(); }
};

TEST_F(KitchenScrubbingTest, TheCabinetIsSprayedThenWipedCleanOnTheMoveAfterItsLastStep) {
    toCabinet();
    drop("cabitem0", "cabinBg/dust");
    const double sprayed = h.now();
    EXPECT_FALSE(tapLive("cabitem0")) << "the spray is used once, though it stays in sight";
    after(sprayed, 0.5);
    EXPECT_EQ(effectCount("sounds/hand-shower.wav"), 1);
    advanceTo(sprayed + 8.6);
    EXPECT_FALSE(tapLive("cabitem1")) << "the cloth is in sight but waits for the spray to finish";
    after(sprayed, 9.0);
    // The spray runs for four seconds from where it was dropped, then the cue and the cloth's hint.
    const double dropped = playAfter("cabinBg", "cabinitemDrop", 0).time;
    ASSERT_GE(dropped, 0);
    expectEffect("sounds/hand-shower.wav", dropped, 0.5, true);
    EXPECT_NEAR(stopAfter(dropped), dropped + 4.5, kCueSlack);
    expectEffect(kCompletion, dropped, 4.5, false);
    expectPlay("cabinBg", "cabinitemRemove0", dropped, 7.5, false);
    expectPlay("cabinBg", "cabinitemAni1", dropped, 9.0, true);

    // 39 moves over the dirt, one away (the foam goes, the run starts again), then 40 in a row.
    scrub("cabitem1", "cabinBg/dust", 39);
    EXPECT_TRUE(node("cabinBg/Bubble")->isVisible());
    dragTo({700, 560}, 1);
    EXPECT_FALSE(node("cabinBg/Bubble")->isVisible());
    rubOver("cabinBg/dust", 39);
    EXPECT_EQ(effectCount(kSponge), 0) << "the sound needs 40 moves in a row";
    rubOver("cabinBg/dust", 1);
    EXPECT_EQ(effectCount(kSponge), 1);

    // Letting go keeps what was wiped; the cloth goes home and goes on from there.
    release();
    EXPECT_EQ(opacity("cabinBg/dust"), 255 - 79);
    after(h.now(), 0.5);
    scrub("cabitem1", "cabinBg/dust", 235 - 79);
    EXPECT_EQ(opacity("cabinBg/dust"), 20) << "one move short";
    EXPECT_EQ(opacity("cabnetdust"), 20) << "the dirt on the kitchen's cabinet fades with it";
    rubOver("cabinBg/dust", 1);
    EXPECT_EQ(opacity("cabinBg/dust"), 0);
    EXPECT_EQ(opacity("cabnetdust"), 0);
    EXPECT_FALSE(node("cabinBg/Bubble")->isVisible());
    const double wiped = h.now();
    release();
    after(wiped, 0.3);
    EXPECT_NEAR(node("cabitem1")->position().x, 779.4f, 0.01f) << "back at its fixed home";
    EXPECT_NEAR(node("cabitem1")->position().y, 69.9f, 0.01f);

    advanceTo(wiped + 5.3);
    EXPECT_FALSE(tapLive("btn3"));
    after(wiped, 5.5);
    EXPECT_FALSE(node("cabinBg")->isVisible());
    tap("btn3");
}

// The dirt on the kitchen's own cabinet fades one step a move too; when it starts fainter than
// the close-up's dirt it stops at nothing instead of wrapping round to fully dirty.
TEST_F(KitchenScrubbingTest, FainterCabinetDirtStopsAtNothing) {
    toCabinet();
    drop("cabitem0", "cabinBg/dust");
    after(h.now(), 9.0);
    // Set before the first wipe, so the close-up starts at 255 and this one at 10: ten moves reach
    // 0, and an eleventh plain subtraction would wrap an 8-bit value to 255.
    node("cabnetdust")->setOpacity(10);
    scrub("cabitem1", "cabinBg/dust", 11);
    EXPECT_EQ(opacity("cabnetdust"), 0);
    // The close-up still has dirt throughout, going from 244 to 144, so these moves keep counting
    // while the fainter dirt has nothing left to lose.
    rubOver("cabinBg/dust", 100);
    EXPECT_EQ(opacity("cabnetdust"), 0);
    release();
}

TEST_F(KitchenScrubbingTest, EachPlateIsScrubbedAndRinsedAndThreeComeInTurn) {
    toCabinet();
    drop("cabitem0", "cabinBg/dust");
    after(h.now(), 9.0);
    scrub("cabitem1", "cabinBg/dust", 236);
    release();
    after(h.now(), 5.5);
    tap("btn3");
    after(h.now(), 3.3333);

    auto* plate = dynamic_cast<bc::Sprite*>(node("dishwashBg/plate"));
    ASSERT_NE(plate, nullptr);
    for (int n = 0; n < 3; ++n) {
        EXPECT_FALSE(tapLive("washitem1")) << "plate " << n << ": the tap waits for the scrub";
        scrub("washitem0", "dishwashBg/plate", 235);
        EXPECT_EQ(opacity("plateinneritem0"), 20);
        EXPECT_EQ(opacity("plateinneritem1"), 235) << "the suds rise as the dirt goes";
        rubOver("dishwashBg/plate", 1);
        EXPECT_EQ(opacity("plateinneritem0"), 0);
        EXPECT_EQ(opacity("plateinneritem1"), 255);
        release();
        after(h.now(), 3.0);

        tap("washitem1");
        const double tapped = h.now();
        // The water runs four seconds from the tap's press animation, then the cue; the plate goes.
        const double turned = playAfter("dishwashBg", "dishitemEmpty1", tapped - 0.2).time;
        ASSERT_GE(turned, 0);
        EXPECT_FALSE(tapLive("washitem1")) << "one rinse a plate";
        advanceTo(tapped + 2.0);
        expectPlay("dishwashBg", "NulWorking", turned, 0.3333, true);
        expectEffect("sounds/shower.mp3", turned, 0.3333, true);
        EXPECT_FALSE(tapLive("washitem0")) << "no scrubbing under the running water";
        EXPECT_FALSE(node("dishwashBg/Bubble")->isVisible());
        after(tapped, 4.4);
        EXPECT_EQ(opacity("plateinneritem1"), 0) << "rinsed";
        EXPECT_NEAR(stopAfter(turned + 0.5), turned + 4.3333, kCueSlack) << "the water stops";
        expectPlay("dishwashBg", "NulEmpty", turned, 4.3333, false);
        expectEffect(kCompletion, turned, 4.3333, false);
        after(tapped, 8.3333);
        if (n < 2) {
            EXPECT_EQ(plate->picture(), "cleaningplates/" + std::to_string(n + 1) + ".png");
            EXPECT_EQ(opacity("plateinneritem0"), 255) << "the next plate is dirty";
            after(tapped, 8.3333 + 2.0);
            EXPECT_EQ(effectCount("sounds/wash-dishes.mp3"), n + 2);
        }
    }
    const double lastCheck = h.now();
    EXPECT_EQ(plate->picture(), "cleaningplates/2.png") << "no fourth plate";
    advanceTo(lastCheck + 4.8);
    EXPECT_FALSE(tapLive("eggitem0"));
    after(lastCheck, 5.0);
    EXPECT_FALSE(node("dishwashBg")->isVisible());
    EXPECT_EQ(effectCount("sounds/eggs-love.mp3"), 1);
    drop("eggitem0", "pan");
}

}  // namespace
}  // namespace activitytest
