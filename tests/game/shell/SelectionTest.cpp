// The activity selection: the big banner's block, the boards and home.
#include "ShellHarness.h"

namespace shelltest {
namespace {

const char kClick[] = "sounds/selection.mp3";

class SelectionTest : public ShellTest {
  protected:
    /// From a fresh launch through the title's play button; returns when the selection was entered.
    double enterSelection() {
        launchToTitle();
        if (HasFatalFailure()) return -1;
        tapNode("playBtn");
        double entered = stepUntilScreen("GamePlaySceneSelection", 2.0);
        EXPECT_NE(entered, -1);
        return entered;
    }

    /// enterSelection, then closes the big banner early enough for the poll 2 s after entry to see it.
    double enterWithBannerClosed() {
        const double entered = enterSelection();
        if (entered == -1) return -1;
        advanceTo(entered + 1.0);
        tapNode("cross");
        advanceTo(entered + 2.0 + 2 * kFrame);
        return entered;
    }
};

TEST_F(SelectionTest, TapsWaitForTheBigBannerToCloseAndTheNextPoll) {
    const double entered = enterSelection();
    ASSERT_NE(entered, -1);
    EXPECT_FALSE(storeBool("BigBannerCross", true));

    // The boards come alive 0.5 s after the fade (the greeting marks that moment).
    advanceTo(entered + 1.0 - 2 * kFrame);
    EXPECT_EQ(effectCount("sounds/game-mode-choose.mp3"), 0);
    advanceTo(entered + 1.0 + 2 * kFrame);
    EXPECT_EQ(effectCount("sounds/game-mode-choose.mp3"), 1);

    tapNode("boards0");
    tapNode("home");
    h.step();
    EXPECT_EQ(h.screen(), "GamePlaySceneSelection");
    EXPECT_GT(h.director().events().listenerCount(), 0u);

    // Polls run every 2 s from the entry: close between two of them.
    advanceTo(entered + 2.5);
    tapNode("cross");
    EXPECT_TRUE(storeBool("BigBannerCross"));
    advanceTo(entered + 4.0 - 3 * kFrame);
    tapNode("boards0");
    h.step();
    EXPECT_EQ(h.screen(), "GamePlaySceneSelection");
    EXPECT_GT(h.director().events().listenerCount(), 0u);

    advanceTo(entered + 4.0 + 2 * kFrame);
    h.clearCalls();
    allowMissesFromHere();  // the activity's own files are not this suite's subject
    tapNode("boards0");
    EXPECT_EQ(effectCount(kClick), 1)
        << "the selection's click only: leaving removed the banner's listener too";
    EXPECT_NE(stepUntilScreen("GamePlaySceneRoomCleaning", 1.0), -1);
}

TEST_F(SelectionTest, LockLeftClosedKeepsTheScreenDeafUntilTheBannerOpensIt) {
    const double entered = enterSelection();
    ASSERT_NE(entered, -1);
    h.store().setBool("touchState", false);  // as an activity's home button leaves it
    advanceTo(entered + 1.0);
    tapNode("cross");
    advanceTo(entered + 2.0 + 2 * kFrame);
    EXPECT_TRUE(storeBool("touchState")) << "the banner opens the lock 0.5 s after its close";
    h.clearCalls();
    tapNode("home");
    EXPECT_EQ(effectCount(kClick), 1);
    EXPECT_NE(stepUntilScreen("MainMenu", 1.0), -1);
}

class SelectionBoardTest : public SelectionTest,
                           public ::testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(SelectionBoardTest, BoardOpensItsActivity) {
    ASSERT_NE(enterWithBannerClosed(), -1);
    const double tapped = h.now();
    allowMissesFromHere();
    tapNode(GetParam().first);
    double opened = stepUntilScreen(GetParam().second, 1.0);
    EXPECT_NEAR(opened, tapped, 3 * kFrame) << "the fade starts at once";
}

INSTANTIATE_TEST_SUITE_P(Boards, SelectionBoardTest,
                         ::testing::Values(std::pair{"boards0", "GamePlaySceneRoomCleaning"},
                                           std::pair{"boards1", "GamePlaySceneCleaning"},
                                           std::pair{"boards2", "GamePlaySceneWashingcloth"},
                                           std::pair{"boards3", "GamePlaySceneGardenCleaning"}),
                         [](const auto& info) { return info.param.first; });

TEST_F(SelectionTest, HomeReturnsToTheTitle) {
    ASSERT_NE(enterWithBannerClosed(), -1);
    tapNode("home");
    EXPECT_NE(stepUntilScreen("MainMenu", 1.0), -1);
    advanceTo(h.now() + 0.5 + kFrame);
    EXPECT_FALSE(h.director().isInTransition());
    EXPECT_EQ(h.calls("music").size(), 2u) << "the title starts its track on every visit";
}

TEST_F(SelectionTest, PromotionButtonBlocksTheScreenUntilTheMoreAppsLayerClosesAndTheNextPoll) {
    ASSERT_NE(enterWithBannerClosed(), -1);
    tapNode("apppromotionbtn");
    const double opened = h.now();
    EXPECT_FALSE(storeBool("MoreAppClick", true));
    ASSERT_NE(h.find("crossbtn"), nullptr) << "the more-apps layer is open";

    // Closed half-way between two polls: neither home nor a board reacts until the next one.
    advanceTo(opened + 0.5);
    tapNode("home");
    advanceTo(opened + 2.5);
    tapNode("crossbtn");
    EXPECT_TRUE(storeBool("MoreAppClick"));
    advanceTo(opened + 4.0 - 3 * kFrame);
    tapNode("boards1");
    h.step();
    EXPECT_EQ(h.screen(), "GamePlaySceneSelection");
    EXPECT_GT(h.director().events().listenerCount(), 0u);

    advanceTo(opened + 4.0 + 2 * kFrame);
    allowMissesFromHere();
    tapNode("boards1");
    EXPECT_NE(stepUntilScreen("GamePlaySceneCleaning", 1.0), -1);
}

}  // namespace
}  // namespace shelltest
