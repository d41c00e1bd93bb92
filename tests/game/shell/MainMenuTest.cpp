// The title menu: intro, play, the title's greeting, the rate panel and the two waiting states.
#include "../GateSwitch.h"
#include "ShellHarness.h"
#include "engine/EventDispatcher.h"

namespace shelltest {
namespace {

using MainMenuTest = ShellTest;

const char kClick[] = "sounds/selection.mp3";

TEST_F(MainMenuTest, IntroGreetsThenMakesTheTitleTappable) {
    launchToTitle();
    const double ready = kTitleReady;
    advanceTo(ready + 0.5 - 2 * kFrame);
    EXPECT_EQ(effectCount("sounds/welcome.mp3"), 0);
    advanceTo(ready + 0.5 + 2 * kFrame);
    EXPECT_EQ(effectCount("sounds/welcome.mp3"), 1);

    // The buttons come in 0.4 s after the greeting.
    bc::Node* play = node("playBtn/btn");
    ASSERT_NE(play, nullptr);
    advanceTo(ready + 0.9 - 2 * kFrame);
    EXPECT_NEAR(play->scale(), 0.0f, 1e-3f);
    advanceTo(ready + 0.9 + 0.7);
    EXPECT_GT(play->scale(), 0.9f);

    // The title answers taps only once the intro is over (0.5 + 0.4 + 2 s after the transition).
    advanceTo(ready + 2.9 - 3 * kFrame);
    tapNode("title");
    EXPECT_EQ(effectCount("welcome.mp3"), 0);
    advanceTo(ready + 2.9 + 2 * kFrame);
    tapNode("title");
    EXPECT_EQ(effectCount("welcome.mp3"), 1);
}

TEST_F(MainMenuTest, TitleGreetingDoesNotRestartWithinTwoSeconds) {
    launchToTitle();
    advanceTo(kTitleReady + 3.0);
    tapNode("title");
    const double greeted = h.now();
    advanceTo(greeted + 1.0);
    tapNode("title");
    advanceTo(greeted + 2.0 - 2 * kFrame);
    tapNode("title");
    EXPECT_EQ(effectCount("welcome.mp3"), 1);
    advanceTo(greeted + 2.0 + 2 * kFrame);
    tapNode("title");
    EXPECT_EQ(effectCount("welcome.mp3"), 2);
}

TEST_F(MainMenuTest, PlayLeadsToTheSelectionOneAndAHalfSecondsLaterAndOnlyOnce) {
    launchToTitle();
    // Buttons already answer during the intro: the flag that blocks taps is down from the start.
    h.clearCalls();
    tapNode("playBtn");
    const double tapped = h.now();
    EXPECT_FALSE(storeBool("firstLoad", true));
    EXPECT_EQ(h.director().events().listenerCount(), 0u);
    EXPECT_EQ(effectCount(kClick), 1);

    advanceTo(tapped + 0.5);
    tapNode("playBtn");
    advanceTo(tapped + 1.5 - 2 * kFrame);
    EXPECT_EQ(h.screen(), "MainMenu");
    EXPECT_EQ(effectCount(kClick), 1) << "the second tap reached nothing";

    double switched = stepUntilScreen("GamePlaySceneSelection", 1.0);
    EXPECT_NEAR(switched, tapped + 1.5, 2 * kFrame);
    EXPECT_EQ(effectCount(kClick), 2);
    EXPECT_TRUE(h.director().isInTransition());
    advanceTo(switched + 0.5 + kFrame);
    EXPECT_FALSE(h.director().isInTransition());
}

TEST_F(MainMenuTest, RatePanelYesOpensTheStorePageOncePerShowing) {
    const gatetest::GateSwitch gateOff{false};
    launchToTitle();
    advanceTo(kTitleReady + 3.0);

    // "yes" answers from the start, before the panel was ever shown, and then only once.
    tapNode("rateusland/yes");
    auto opened = h.calls("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].argument, "market://details?id=com.plumvale.brightchores");
    EXPECT_EQ(opened[0].value, 1.0) << "the link opener accepted the address";
    h.advance(0.6);
    tapNode("rateusland/yes");
    EXPECT_EQ(h.calls("open").size(), 1u);

    // Showing the panel blocks every tap for 0.5 s, then re-arms yes and no.
    tapNode("rateusbtn");
    tapNode("rateusland/yes");
    EXPECT_EQ(h.calls("open").size(), 1u);
    h.advance(0.6);
    tapNode("rateusland/yes");
    EXPECT_EQ(h.calls("open").size(), 2u);
}

TEST_F(MainMenuTest, RatePanelNoClosesWithoutALinkAndBlocksForHalfASecond) {
    launchToTitle();
    advanceTo(kTitleReady + 3.0);
    tapNode("rateusbtn");
    h.advance(0.6);
    tapNode("rateusland/no");
    tapNode("playBtn");  // blocked for 0.5 s after "no"
    EXPECT_EQ(effectCount(kClick), 0);
    EXPECT_TRUE(h.calls("open").empty());
    h.advance(0.6);
    tapNode("playBtn");
    EXPECT_EQ(effectCount(kClick), 1);
}

TEST_F(MainMenuTest, TapsOnTheExitPopupReachNoTitleButtonUnderIt) {
    launchToTitle();
    advanceTo(kTitleReady + 3.0);
    tapNode("rateusbtn");
    h.advance(0.6);
    h.pressBack();
    h.advance(0.6);
    ASSERT_TRUE(storeBool("exitVisible"));
    h.clearCalls();

    // The popup's middle lies over the play button, its "no" over the rate panel's "no".
    h.tap({480, 300});
    h.advance(2.0);
    EXPECT_EQ(h.screen(), "MainMenu") << "the tap on the popup started the game";
    EXPECT_EQ(effectCount(kClick), 0);
    EXPECT_TRUE(storeBool("exitVisible"));

    bc::Node* rateNo = node("rateusland/no");
    ASSERT_NE(rateNo, nullptr);
    const bc::Vec2 rateNoBefore = rateNo->worldBoundingBox().origin;
    tapNode("text/no");
    h.advance(1.0);
    EXPECT_FALSE(storeBool("exitVisible"));
    EXPECT_EQ(rateNo->worldBoundingBox().origin, rateNoBefore) << "the rate panel went out with the popup";

    // Beside the panel the title still answers: the more-fun button opens its layer over the popup.
    h.advance(1.0);
    h.pressBack();
    h.advance(0.6);
    tapNode("moreFun");
    EXPECT_NE(h.find("crossbtn"), nullptr);
}

TEST_F(MainMenuTest, MoreFunWaitsForTheLayerToCloseAndPollsEveryTwoSeconds) {
    launchToTitle();
    advanceTo(kTitleReady + 3.0);
    tapNode("moreFun");
    const double opened = h.now();
    EXPECT_FALSE(storeBool("MoreAppClick", true));
    ASSERT_NE(h.find("crossbtn"), nullptr) << "the more-apps layer is open";
    h.clearCalls();

    // While the layer is open the title's buttons do nothing.
    advanceTo(opened + 0.5);
    tapNode("playBtn");
    EXPECT_EQ(h.screen(), "MainMenu");
    EXPECT_EQ(effectCount(kClick), 0);

    // Closed half-way between two polls: taps come back with the next poll, not before.
    advanceTo(opened + 2.5);
    tapNode("crossbtn");
    EXPECT_TRUE(storeBool("MoreAppClick"));
    advanceTo(opened + 4.0 - 3 * kFrame);
    tapNode("playBtn");
    EXPECT_EQ(effectCount(kClick), 0);
    advanceTo(opened + 4.0 + 2 * kFrame);
    tapNode("playBtn");
    EXPECT_EQ(effectCount(kClick), 1);
    EXPECT_NE(stepUntilScreen("GamePlaySceneSelection", 2.0), -1);
}

}  // namespace
}  // namespace shelltest
