// Drying and ironing: each cloth on its own place on the line, the garment laid, sprayed once and
// ironed to its boundary, the iron let go and taken again, and the popup after the third garment.
#include "WashingPlay.h"

#include "engine/Timeline.h"

namespace activitytest {
namespace {

constexpr double kSlack = 3 * kFrame;
const bc::Vec2 kIronRest{383.09f, 135.33f};

class WashingLaterStagesTest : public WashingTest {
  protected:
    static void expectAtRest(bc::Node* iron) {
        EXPECT_NEAR(iron->position().x, kIronRest.x, 0.01);
        EXPECT_NEAR(iron->position().y, kIronRest.y, 0.01);
    }

    /// Plays both machine turns; the first cloth then waits.
    void playToDrying() {
        begin();
        playTurn(kBoy);
        playTurn(kGirl);
    }
};

TEST_F(WashingLaterStagesTest, AClothGoesOnlyOnItsOwnPlaceAndTheLastBringsTheIroning) {
    playToDrying();
    bc::Node* cloth = node("cloth0");
    const bc::Vec2 home = cloth->position();
    pickUpWhenLive("cloth0");
    dragOnto("dummy5", 1);
    release();
    advanceTo(h.now() + 0.3 + kFrame);
    EXPECT_NEAR(cloth->position().x, home.x, 0.01);
    EXPECT_NEAR(cloth->position().y, home.y, 0.01) << "another cloth's place does not take it";
    EXPECT_EQ(effectCount("sounds/pick-the-cloth.mp3"), 0);

    pickUpWhenLive("cloth0");
    double dropped = dropHeldOnto("dummy0");
    for (int i = 1; i < 6; ++i) {
        EXPECT_NEAR(pickUpWhenLive("cloth" + std::to_string(i)) - dropped, 3.5, kSlack) << "cloth " << i;
        dropped = dropHeldOnto("dummy" + std::to_string(i));
    }
    EXPECT_EQ(effectCount("sounds/pick-the-cloth.mp3"), 5);
    advanceTo(dropped + 3.5 - kFrame);
    EXPECT_FALSE(node("ironBg")->isVisible());
    advanceTo(dropped + 3.5 + kFrame);
    EXPECT_TRUE(node("ironBg")->isVisible());
    EXPECT_NEAR(pickUpWhenLive("ironBg/pressitem0") - dropped, 5.5, kSlack);
}

TEST_F(WashingLaterStagesTest, TheSprayAnswersOnceAfterItsHintAndTheIronPressesTheGarmentToItsBoundary) {
    playToDrying();
    playDrying();
    pickUpWhenLive("ironBg/pressitem0");
    const double laid = dropHeldOnto("ironBg/pressdummy0");

    // Tapped before its hint the spray bottle does nothing; after it, once.
    advanceTo(laid + 3.3);
    pressOn("ironBg/handshower");
    release();
    advanceTo(laid + 3.5 + kSlack);
    EXPECT_EQ(effectCount("sounds/hand-shower.wav"), 0);
    const double sprayed = h.now();
    pressOn("ironBg/handshower");
    release();
    pressOn("ironBg/handshower");
    release();
    advanceTo(sprayed + 1);
    EXPECT_EQ(effectCount("sounds/hand-shower.wav"), 1);
    EXPECT_NEAR(pickUpWhenLive("ironBg/iron") - sprayed, 7.0, kSlack);
    // The spray runs three seconds from its press animation, then the cue; the iron comes and hints.
    const double spraying = playAfter("ironBg", "HandShowerWork0", 0).time;
    ASSERT_GE(spraying, 0);
    expectEffect("sounds/hand-shower.wav", spraying, 0.5, true);
    EXPECT_NEAR(stopAfter(spraying), spraying + 3.5, kCueSlack) << "the spray stops";
    expectEffect(kCompletion, spraying, 3.5, false);
    expectPlay("ironBg", "ironCome0", spraying, 6.0, false);
    expectPlay("ironBg", "ironAni0", spraying, 7.0, true);

    bc::Node* pressed = ironOf("pressdummy0");
    bc::Node* smoke = ironOf("ironSmoke");
    rubOver("ironBg/pressdummy0", 100);
    EXPECT_EQ(pressed->opacity(), 100);
    EXPECT_TRUE(smoke->isVisible());
    EXPECT_EQ(effectCount("sounds/iron-sound.mp3"), 1) << "the iron's loop starts once per contact";
    EXPECT_TRUE(playedLooped("sounds/iron-sound.mp3"));

    // Off the garment the sound and smoke stop at once; back on, the loop starts from the beginning.
    const int stops = static_cast<int>(h.calls("stopEffects").size());
    dragTo({150, 500}, 1);
    EXPECT_FALSE(smoke->isVisible());
    EXPECT_EQ(static_cast<int>(h.calls("stopEffects").size()), stops + 1);
    rubOver("ironBg/pressdummy0", 1);
    EXPECT_EQ(effectCount("sounds/iron-sound.mp3"), 2);
    EXPECT_EQ(pressed->opacity(), 101);

    // Let go: the iron goes back to its stand and the progress stays.
    release();
    advanceTo(h.now() + 0.3 + kFrame);
    expectAtRest(ironOf("iron"));
    EXPECT_EQ(pressed->opacity(), 101);

    // From 0, 240 moves over the garment bring its pressed look to 240; the 241st finishes it.
    pickUpWhenLive("ironBg/iron", 0.5);
    rubOver("ironBg/pressdummy0", 139);
    EXPECT_EQ(pressed->opacity(), 240) << "one move short";
    rubOver("ironBg/pressdummy0", 1);
    const double finished = h.now() - kFrame;
    EXPECT_EQ(pressed->opacity(), 255);
    EXPECT_FALSE(smoke->isVisible());
    rubOver("ironBg/pressdummy0", 3);  // the finger goes on rubbing: nothing more happens
    release();
    advanceTo(finished + 0.3 + kFrame);
    expectAtRest(ironOf("iron"));

    EXPECT_NEAR(pickUpWhenLive("ironBg/pressitem1") - finished, 4.0, kSlack);
    expectEffect(kCompletion, finished, 0.5, false);
    expectPlay("ironBg", "ironRemove0", finished, 2.5, false);
    expectPlay("ironBg", "pressitem1", finished, 4.0, true);
}

TEST_F(WashingLaterStagesTest, TheThirdIronedGarmentOpensTheLevelUpPopup) {
    playToDrying();
    playDrying();
    double finished = -1;
    for (int j = 0; j < 3; ++j) {
        layAndSpray(j);
        finished = ironGarment(j);
    }
    advanceTo(finished + 4 - kFrame);
    EXPECT_EQ(nodeOfType("LevelUp"), nullptr);
    advanceTo(finished + 4 + kFrame);
    ASSERT_NE(nodeOfType("LevelUp"), nullptr);
    // Every move right, each object taken within two frames of going live: the length of a visit.
    RecordProperty("secondsFromEntryToPopup", std::to_string(finished + 4 - entered));
    EXPECT_EQ(node("home")->scaleX(), 0);
    EXPECT_EQ(node("next")->scaleX(), 0);
    EXPECT_FALSE(layer()->isTouchBlocked());
}

TEST_F(WashingLaterStagesTest, AStepEndingWhileTheMoreAppsLayerIsOpenLeavesTheSceneBlocked) {
    playToDrying();
    const double lastDrop = playDrying();
    tapNode("apppromotionbtn");
    ASSERT_NE(nodeOfType("GamePlay"), nullptr);
    advanceTo(lastDrop + 5.5 + kFrame);  // the ironing has come in and its first garment waits
    EXPECT_TRUE(layer()->isTouchBlocked());
    EXPECT_FALSE(touchReachesStages(kWashing));
}

}  // namespace
}  // namespace activitytest
