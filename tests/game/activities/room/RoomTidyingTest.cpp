// The room's intro and its three tidying tasks: toys, garbage and clothes put away one by one.
#include "RoomPlay.h"

namespace activitytest {
namespace {

using RoomIntroTest = RoomTest;

TEST_F(RoomIntroTest, TheBarComesInWithTheStartVoiceAndButtonOneIsLiveTwoSecondsAfterEntry) {
    EXPECT_NEAR(firstEffect("sounds/level1/speaking/start.mp3") - entered, 0.7, 1.5 * kFrame);
    EXPECT_NEAR(h.centreOf(node("btns")).x, 905, 1) << "the bar has come in";
    EXPECT_GT(node("btns/btn1")->scale(), 1.0f) << "button 1's hint runs";

    // Buttons 2 to 8 are not live yet: tapping them plays nothing.
    h.clearCalls();
    for (int n = 2; n <= 8; ++n) tapButton(n);
    EXPECT_EQ(clicks(), 0);

    const double tapped = h.now();
    tapButton(1);
    EXPECT_EQ(clicks(), 1);
    const bc::Vec2 toy = centre("toy1");
    advanceTo(tapped + 0.9);
    h.clearCalls();
    pressOn("toy1");
    release();
    EXPECT_EQ(clicks(), 0) << "toy 1 is live only 1 s after the tap";
    advanceTo(tapped + 1.1);
    pressOn("toy1");
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(centre("toy1"), toy) << "the toy box came in around the toys, not over them";
}

class TidyGroupTest : public RoomTest, public ::testing::WithParamInterface<RoomGroup> {};

TEST_P(TidyGroupTest, FourObjectsGoInOneByOneAndOnlyTheFourthOpensTheNextButton) {
    const RoomGroup& g = GetParam();
    playUpTo(g.button);
    tapButton(g.button, 1.0 + kFrame);

    for (int k = 1; k <= 4; ++k) {
        // Only object k is live: the later ones ignore a finger.
        if (k < 4) {
            const bc::Vec2 later = centre(object(g, k + 1));
            pressOn(object(g, k + 1));
            dragOnto(g.target);
            release();
            EXPECT_EQ(centre(object(g, k + 1)), later) << object(g, k + 1) << " must wait its turn";
        }
        h.clearCalls();
        pressOn(object(g, k));
        dragOnto(g.target);
        // Accepted while the finger is still down; lifting it does not send the object back.
        EXPECT_EQ(effectCount(g.dropSound), 1) << object(g, k);
        const double accepted = firstEffect(g.dropSound);
        // The room's own timeline carries it in, once, with the drop sound.
        const std::string room = node(object(g, k))->parent()->name();
        expectPlay(room, g.moved + std::to_string(k), accepted, 0, false);
        release();
        advanceTo(accepted + 1.0 - kFrame);
        EXPECT_FALSE(node(object(g, k))->isVisible()) << object(g, k) << " went into " << g.target;
        if (k < 4) {
            h.advance(2 * kFrame);
            EXPECT_EQ(effectCount("sounds/completion.mp3"), 0) << "only the fourth object ends the group";
            continue;
        }
        // The fourth: completion, the target leaves, the next button is live 2.7 s after the drop.
        advanceTo(accepted + 1.0 + kFrame);
        EXPECT_EQ(effectCount("sounds/completion.mp3"), 1);
        advanceTo(accepted + 1.7 + kFrame);
        expectPlay(room, g.exit, accepted, 1.7, false);
        advanceTo(accepted + 2.7 - 2 * kFrame);
        h.clearCalls();
        tapButton(g.button + 1);
        EXPECT_EQ(clicks(), 0) << "button " << g.button + 1 << " is not live yet";
        advanceTo(accepted + 2.7 + kFrame);
        tapButton(g.button);
        EXPECT_EQ(clicks(), 0) << "button " << g.button << " stays dead";
        tapButton(g.button + 1);
        EXPECT_EQ(clicks(), 1) << "button " << g.button + 1 << " is live";
        expectPlay("btns", "btnAni" + std::to_string(g.button + 1), accepted, 2.7, true);
        const bc::Vec2 gone = h.centreOf(node(g.target));
        EXPECT_TRUE(gone.x < 0 || gone.y < 0) << g.target << " has left the room";
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, TidyGroupTest, ::testing::ValuesIn(kRoomGroups),
                         [](const auto& info) { return std::string(info.param.prefix); });

TEST_F(RoomTest, AToyLetGoAwayFromTheBoxGlidesHomeWhileTouchesWaitThenHintsAgain) {
    tapButton(1, 1.0 + kFrame);
    const bc::Vec2 home = node("toy1")->position();
    pressOn("toy1");
    EXPECT_TRUE(node("handHint")->isVisible());
    dragTo({600, 300});
    EXPECT_EQ(node("toy1")->position(), (bc::Vec2{600, 300}));
    release();
    EXPECT_FALSE(node("handHint")->isVisible());
    EXPECT_FALSE(lockOpen()) << "the game-wide lock is closed while the toy glides";

    // During the glide a new touch is ignored: the toy is not picked up again.
    const bc::Vec2 gliding = h.centreOf(node("toy1"));
    h.touchDown(0, gliding);
    h.step();
    EXPECT_FALSE(node("handHint")->isVisible());
    h.touchMove(0, {700, 100});
    h.step();
    h.touchUp(0, {700, 100});
    EXPECT_NE(node("toy1")->position(), (bc::Vec2{700, 100}));

    h.advance(0.2);
    EXPECT_EQ(node("toy1")->position(), home) << "back where it lay when the task began";
    EXPECT_TRUE(lockOpen());
    h.clearCalls();
    pressOn("toy1");
    EXPECT_EQ(clicks(), 1) << "live again after 0.2 s";
    dragOnto("toyBoxPart");
    EXPECT_EQ(effectCount("sounds/level1/put-in-basket.mp3"), 1);
}

}  // namespace
}  // namespace activitytest
