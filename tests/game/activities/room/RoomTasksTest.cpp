// The room's one-tap and two-step tasks: the air conditioner pumped, the pillow patched and sewn.
#include "RoomPlay.h"

namespace activitytest {
namespace {

// Both waits are bracketed from each side: the hint is absent at 0.9 s and present at 1.1 s after
// the tap, and button 7 refuses a tap just before its time and takes one just after.
TEST_F(RoomTest, OneTapPumpsTheAirConditionerAndButtonSevenFollowsSevenAndTwoThirdSecondsLater) {
    playUpTo(6);
    const double tapped = h.now();
    tapButton(6);
    advanceTo(tapped + 0.9);
    EXPECT_FALSE(node("handHint")->isVisible());
    advanceTo(tapped + 1.1);
    EXPECT_TRUE(node("handHint")->isVisible());
    EXPECT_NEAR(node("handHint")->position().x, 521, 1);
    EXPECT_NEAR(node("handHint")->position().y, 314, 6) << "bobbing a little over the pump";

    // From here the recorded calls belong to the pump alone, so the first stop and the first
    // completion sound found below can be timed against it.
    h.clearCalls();
    tapNode("pump");
    // The tap has already moved the clock on when it returns, so one frame is taken off to date
    // the pump.
    const double pumped = h.now() - kFrame;
    EXPECT_FALSE(node("handHint")->isVisible());
    EXPECT_TRUE(playedLooped("sounds/level1/acPump.mp3"));

    // While the air goes in, nothing is live: a second tap on the pump starts nothing.
    h.advance(1.0);
    tapNode("pump");
    EXPECT_EQ(effectCount("sounds/level1/acPump.mp3"), 1);

    advanceTo(pumped + 6.0 + kFrame);
    EXPECT_NEAR(firstStop(), pumped + 6.0, 1.5 * kFrame);
    advanceTo(pumped + 6.7 + kFrame);
    EXPECT_NEAR(firstEffect("sounds/completion.mp3"), pumped + 6.6667, 1.5 * kFrame);
    EXPECT_TRUE(particles("burstParticles")->isActive());
    // The tap uses up clock time itself, so it starts two frames early to stay ahead of the moment
    // button 7 goes live.
    advanceTo(pumped + 7.6667 - 2 * kFrame);
    h.clearCalls();
    tapButton(7);
    EXPECT_EQ(clicks(), 0);
    advanceTo(pumped + 7.6667 + kFrame);
    // Nothing is cleared after the refused tap, so a total of one click covers both taps.
    tapButton(7);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(RoomTest, ThePatchGlidesHomeWhenLetGoAndOnThePillowMakesTheNeedleLiveTwoSecondsLater) {
    playUpTo(8);
    tapButton(8, 1.0 + kFrame);
    h.clearCalls();
    pressOn("patch");
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(node("handHint")->isVisible());
    EXPECT_NEAR(node("handHint")->position().x, 595, 1);

    // Let go beside the pillow: back home in 0.2 s, touches wait 0.2 s more.
    dragTo({250, 130});
    release();
    EXPECT_FALSE(node("handHint")->isVisible());
    h.advance(0.2);
    EXPECT_EQ(node("patch")->position(), (bc::Vec2{473, 128}));
    EXPECT_FALSE(lockOpen());
    h.advance(0.2 + kFrame);
    EXPECT_TRUE(lockOpen());

    // The needle waits for the patch.
    h.clearCalls();
    tapNode("needle");
    EXPECT_EQ(clicks(), 0);

    pressOn("patch");
    dragOnto("pillow");
    EXPECT_TRUE(playedLooped("sounds/level1/put-in-basket.mp3"));
    // The drop is timed by its recorded sound, since the clock has moved on by the end of the
    // drag.
    const double placed = firstEffect("sounds/level1/put-in-basket.mp3");
    release();
    EXPECT_TRUE(lockOpen()) << "a patch on the pillow does not glide back";
    advanceTo(placed + 1.0 + kFrame);
    EXPECT_EQ(effectCount("sounds/completion.mp3"), 1);

    advanceTo(placed + 2.0 - 2 * kFrame);
    // Also forgets stops recorded while the patch was handled, so the one looked for at the end
    // comes after this point.
    h.clearCalls();
    tapNode("needle");
    EXPECT_EQ(clicks(), 0);
    advanceTo(placed + 2.0 + kFrame);
    tapNode("needle");
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(playedLooped("sounds/level1/needle.mp3"));
    h.advance(3.0 + kFrame);
    EXPECT_GE(firstStop(), 0) << "the sewing sound stops after 3 s";
}

}  // namespace
}  // namespace activitytest
