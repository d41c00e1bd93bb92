// The level-up popup over an activity: its reward animation, home, replay and next.
#include "ShellHarness.h"
#include "engine/Layer.h"
#include "screens/LevelUp.h"

namespace shelltest {
namespace {

// Puts the popup over a small host layer in a scene of its own and checks it from outside, by
// sounds, touches and screen changes. Each test first calls showPopup(), which records the time in
// `shown`; later moments are offsets from it. The offset that matters is 1.48 s: before it the
// reward animation swallows button taps, after it they click and may change the screen. A screen
// name still ending in the host's class means that no button led away.
const char kClick[] = "sounds/selection.mp3";

// Stands in for the activity below the popup: counts the touches that reach it.
class RecordingHost : public bc::Layer {
  public:
    // Returning true claims the touch here, so a count that still rises with the popup on top
    // proves the popup let the touch through.
    bool onTouchBegan(const bc::Touch&) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

class LevelUpTest : public ShellTest {
  protected:
    /// Launches (for the search paths), then shows a popup for `sceneNumber` over a host layer.
    void showPopup(unsigned sceneNumber, bool lastActivity = false) {
        launch();
        auto scene = bc::Scene::create();
        auto layer = std::make_shared<RecordingHost>();
        host = layer.get();
        host->listenForTouches(true);
        scene->addChild(layer);
        popup = LevelUp::createLevelUp(nullptr, host, sceneNumber);
        ASSERT_NE(popup, nullptr);
        host->addChild(popup, 5);
        popup->showLevel();
        // This call switches the popup to its last-activity form, in which `next` and one of the
        // two texts are hidden.
        if (lastActivity) popup->returncapture();
        h.runScene(scene);
        h.step();
        // Taken after the first step, so the offsets in the tests count from a popup that is
        // already running.
        shown = h.now();
    }

    bool hostShowing() { return h.screen().ends_with("RecordingHost"); }

    // A plain pointer into the scene, which holds the layer; the tests read it only while that
    // scene is still showing.
    RecordingHost* host = nullptr;
    std::shared_ptr<LevelUp> popup;
    double shown = 0;
};

TEST_F(LevelUpTest, RewardAnimationIgnoresTapsThenHomeGoesToTheSelection) {
    showPopup(kKitchenScene);
    EXPECT_EQ(effectCount("sounds/when-sparkles-drop.mp3"), 1);

    advanceTo(shown + 1.0);
    tapNode("home");
    // Two frames either side of 1.48 s bracket the end of the animation without depending on the
    // exact frame it falls on.
    advanceTo(shown + 1.48 - 2 * kFrame);
    tapNode("home");
    EXPECT_EQ(effectCount(kClick), 0);
    EXPECT_TRUE(hostShowing());

    EXPECT_EQ(effectCount("sounds/congratulation.mp3"), 0);
    advanceTo(shown + 1.48 + 2 * kFrame);
    EXPECT_EQ(effectCount("sounds/congratulation.mp3"), 1);
    tapNode("home");
    EXPECT_EQ(effectCount(kClick), 1);
    EXPECT_NE(stepUntilScreen("GamePlaySceneSelection", 1.0), -1);
}

TEST_F(LevelUpTest, TouchIsNeverClaimedAndATapOnNothingStillClicks) {
    showPopup(kRoomScene);
    advanceTo(shown + 1.0);
    h.tap({5, 5});
    EXPECT_EQ(host->touches, 1) << "during the animation the touch goes straight through";
    advanceTo(shown + 1.6);
    h.tap({5, 5});
    EXPECT_EQ(effectCount(kClick), 1);
    // The popup clicked for this tap and the host still counted it, so reacting to a touch does
    // not claim it.
    EXPECT_EQ(host->touches, 2);
    h.advance(1.0);
    EXPECT_TRUE(hostShowing());
}

struct ButtonCase {
    unsigned scene;
    const char* button;
    const char* opens;
};

/// How the test runner names a case.
void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.button << " opens " << c.opens;
}

class LevelUpButtonTest : public LevelUpTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(LevelUpButtonTest, ButtonOpensItsActivity) {
    showPopup(GetParam().scene);
    advanceTo(shown + 1.6);
    allowMissesFromHere();
    tapNode(GetParam().button);
    EXPECT_NE(stepUntilScreen(GetParam().opens, 1.0), -1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LevelUpButtonTest,
                         ::testing::Values(ButtonCase{kRoomScene, "replay", "GamePlaySceneRoomCleaning"},
                                           ButtonCase{kGardenScene, "replay", "GamePlaySceneGardenCleaning"},
                                           ButtonCase{kRoomScene, "next", "GamePlaySceneCleaning"},
                                           ButtonCase{kKitchenScene, "next", "GamePlaySceneWashingcloth"},
                                           ButtonCase{kWashingScene, "next", "GamePlaySceneGardenCleaning"}),
                         [](const auto& info) {
                             // The scene number keeps the names unique, since both `replay` and
                             // `next` occur for several scenes.
                             return std::string(info.param.button) + "From" +
                                    std::to_string(info.param.scene);
                         });

TEST_F(LevelUpTest, LastActivityHidesNextAndItsPlaceDoesNotReact) {
    showPopup(kGardenScene, true);
    EXPECT_FALSE(node("next")->isVisible());
    EXPECT_FALSE(node("popup/Text")->isVisible());
    EXPECT_TRUE(node("popup/Text1")->isVisible());

    advanceTo(shown + 1.6);
    tapNode("next");
    // The tap sounds like one on empty space; the remaining listeners and the unchanged screen a
    // second later show that no button took it.
    EXPECT_EQ(effectCount(kClick), 1);
    EXPECT_GT(h.director().events().listenerCount(), 0u);
    h.advance(1.0);
    EXPECT_TRUE(hostShowing());

    tapNode("home");
    EXPECT_NE(stepUntilScreen("GamePlaySceneSelection", 1.0), -1);
}

TEST_F(LevelUpTest, NextWithNoActivityAfterItLeavesThePopupWorking) {
    // The garden always hides next; should it show, its tap must not strip the listeners for nothing.
    showPopup(kGardenScene);
    advanceTo(shown + 1.6);
    tapNode("next");
    h.advance(1.0);
    EXPECT_TRUE(hostShowing());
    tapNode("home");
    EXPECT_NE(stepUntilScreen("GamePlaySceneSelection", 1.0), -1);
}

}  // namespace
}  // namespace shelltest
