// The whole room played right, from the intro to the level-up popup, and what the finish leaves.
#include "RoomPlay.h"

namespace activitytest {
namespace {

TEST_F(RoomTest, EveryTaskPlayedRightEndsWithTheLevelUpPopupForTheRoom) {
    playUpTo(8);
    tapButton(8, 1.0 + kFrame);
    dropOnto("patch", "pillow");
    h.advance(2.0 + kFrame);
    h.clearCalls();
    tapNode("needle");
    const double tapped = h.now() - kFrame;
    EXPECT_EQ(effectCount("sounds/level1/needle.mp3"), 1);

    while (!nodeOfType("LevelUp") && h.now() < tapped + 8) h.step();
    ASSERT_NE(nodeOfType("LevelUp"), nullptr);
    EXPECT_NEAR(h.now() - tapped, 5.5333, 1.5 * kFrame);
    std::printf("entry to popup, every move right: %.2f s\n", h.now() - entered);

    EXPECT_GE(firstEffect("sounds/star-particles-2.mp3"), 0);
    EXPECT_GE(firstEffect("sounds/congratulation.mp3"), 0);
    for (const char* b : {"home", "next", "camera"}) EXPECT_EQ(node(b)->scale(), 0) << b;

    // No task button is live: a tap on each plays nothing.
    h.clearCalls();
    for (int n = 1; n <= 8; ++n) tapButton(n);
    EXPECT_EQ(clicks(), 0);

    // The popup belongs to scene 1: its replay button starts a new room.
    h.advance(1.6);
    bc::Node* replay = nodeOfType("LevelUp")->findDescendant("replay");
    ASSERT_NE(replay, nullptr);
    bc::Node* oldLayer = layer();
    h.tap(h.centreOf(replay));
    for (int i = 0; i < 60 && layer() == oldLayer; ++i) h.step();
    EXPECT_EQ(h.screen(), kRoom.screen);
    EXPECT_NE(layer(), oldLayer);
}

}  // namespace
}  // namespace activitytest
