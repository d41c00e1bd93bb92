// Leaving an activity: home to the selection screen, next to the following activity, and the
// game-wide lock each way leaves behind.
#include "ActivityHarness.h"

namespace activitytest {
namespace {

class NavigationTest : public ActivityTest {
  protected:
    /// Enters `a`, closes the banner and waits until the frame takes touches.
    void enterAndSettle(const Activity& a) {
        const double entered = enter(a);
        advanceTo(entered + 1.0);
        closeBanner();
        advanceTo(entered + 2.0 + 2 * kFrame);
        ASSERT_FALSE(layer()->isTouchBlocked());
    }

    /// Presses on node `name` and steps one frame (the scene switch starts), then lifts the finger.
    /// Returns the lock as the press left it, before the next scene could enter.
    bool pressAndStep(const std::string& name) {
        bc::Node* node = h.find(name);
        EXPECT_NE(node, nullptr) << "no node " << name;
        if (!node) return true;
        const bc::Vec2 at = h.centreOf(node);
        h.touchDown(0, at);
        const bool lock = lockOpen();
        h.step();
        h.touchUp(0, at);
        return lock;
    }
};

class HomeTest : public NavigationTest, public ::testing::WithParamInterface<Activity> {};

TEST_P(HomeTest, HomeClosesTheLockAndTheSelectionIgnoresTapsUntilItsBannerCloses) {
    const Activity& a = GetParam();
    enterAndSettle(a);
    EXPECT_FALSE(pressAndStep("home"));
    EXPECT_EQ(h.store().getInt(kHandPointerPositionKey, 0), a.make == kRoom.make ? 1 : 0)
        << "only the room resets its pointing hand";
    const double left = stepUntilScreen("GamePlaySceneSelection", 1.0);
    ASSERT_NE(left, -1);
    EXPECT_FALSE(lockOpen());

    // The boards come alive 0.5 s after the fade, but the lock and the banner keep them deaf.
    advanceTo(left + 1.5);
    tapNode("boards0");
    h.step(3);
    EXPECT_EQ(h.screen(), "GamePlaySceneSelection");

    closeBanner();
    advanceTo(left + 4.0 + 2 * kFrame);  // the selection's second poll
    EXPECT_TRUE(lockOpen()) << "the banner opens the lock when it closes";
    tapNode("boards0");
    EXPECT_NE(stepUntilScreen("GamePlaySceneRoomCleaning", 1.0), -1);
}

INSTANTIATE_TEST_SUITE_P(Activities, HomeTest, ::testing::ValuesIn(kAllActivities), activityName);

struct NextCase {
    Activity from;
    const char* to;
    bool lockAfterPress;
};

/// How the test runner names a case.
void PrintTo(const NextCase& c, std::ostream* os) {
    *os << c.from.screen << " to " << c.to;
}

class NextTest : public NavigationTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextTest, RoomNextLeavesTheLockOpenKitchenAndWashingCloseItUntilTheNextEntry) {
    const NextCase& c = GetParam();
    enterAndSettle(c.from);
    EXPECT_EQ(pressAndStep("next"), c.lockAfterPress);
    EXPECT_EQ(h.screen(), c.to) << "the next activity enters when the fade starts";
    EXPECT_TRUE(lockOpen()) << "its exit popup opens the lock";
}

INSTANTIATE_TEST_SUITE_P(Activities, NextTest,
                         ::testing::Values(NextCase{kRoom, kKitchen.screen, true},
                                           NextCase{kKitchen, kWashing.screen, false},
                                           NextCase{kWashing, kGarden.screen, false}),
                         [](const auto& info) {
                             return activityName({info.param.from, info.index});
                         });

TEST_F(NavigationTest, GardenNextIsNeverSeenAndNeverReacts) {
    enterAndSettle(kGarden);
    bc::Node* next = h.find("next");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->scale(), 0);
    const size_t listeners = h.director().events().listenerCount();
    h.clearCalls();
    h.tap({200, 500});
    h.step(30);
    EXPECT_EQ(h.screen(), kGarden.screen);
    EXPECT_EQ(h.director().events().listenerCount(), listeners);
    EXPECT_EQ(effectCount(kActivityClickSound), 0);
    EXPECT_TRUE(lockOpen());
}

}  // namespace
}  // namespace activitytest
