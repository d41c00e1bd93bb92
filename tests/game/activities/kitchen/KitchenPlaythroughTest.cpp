// The whole kitchen played right, from the first tap to the level-up popup, and its pictures.
#include "KitchenPlay.h"

namespace activitytest {
namespace {

TEST_F(KitchenTest, EveryStagePlayedRightEndsWithTheLevelUpPopup) {
    start();
    playDust({3, 0, 4, 1, 2});
    playPlates();
    playCabinet();
    playDishes();
    playEggs();
    playTea();
    playToast();
    const int clicks = effectCount(kClick);
    playEating();
    const double lastDrop = h.now();

    advanceTo(lastDrop + 4.3);  // the drop came a few frames before the finger lifted
    EXPECT_EQ(nodeOfType("LevelUp"), nullptr) << "the popup comes 4.5 s after the last drop";
    advanceTo(lastDrop + 4.5 + 2 * kFrame);
    ASSERT_NE(nodeOfType("LevelUp"), nullptr);
    std::printf("kitchen: entry to level-up popup %.2f s of simulated time\n", h.now() - entered());
    EXPECT_EQ(node("home")->scale(), 0);
    EXPECT_EQ(node("next")->scale(), 0);
    EXPECT_TRUE(layer()->isTouchBlocked()) << "the stages take no more touches";
    EXPECT_EQ(effectCount(kClick), clicks + 4) << "one click per eating item, nothing else clicked";
}

TEST_F(KitchenTest, ScreenshotsOfEveryStage) {
    shooting = true;
    start();
    playDust();
    playPlates();
    playCabinet();
    playDishes();
    playEggs();
    playTea();
    playToast();
    playEating();
    advanceTo(h.now() + 6.5);
    ASSERT_NE(nodeOfType("LevelUp"), nullptr);
    shot("finish");
}

}  // namespace
}  // namespace activitytest
