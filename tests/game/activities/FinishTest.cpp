// The praise steps and the end of an activity: the finishing sequence with the level-up popup, and
// the popup's next button walking through the activities.
#include <set>
#include <tuple>

#include "ActivityHarness.h"
#include "engine/ParticleSystem.h"

namespace activitytest {
namespace {

/// Seconds after showLevel until the popup takes taps.
constexpr double kLevelUpReady = 1.6;

// The two sets must be equal, so a voice that never comes fails the test just as one outside the
// expected range does. With eleven equally likely voices, 400 draws would miss one about 3 times
// in 10^16.
TEST_F(ActivityTest, PraiseChoosesAmongTheElevenVoicesAndCheerRestartsTheBurstFirst) {
    enter(kKitchen);
    h.clearCalls();
    for (int i = 0; i < 400; ++i) layer()->praise();
    std::set<std::string> voices;
    for (const auto& call : h.calls("effect")) voices.insert(call.argument);
    std::set<std::string> expected;
    for (unsigned n = 0; n < kPraiseVoiceCount; ++n)
        expected.insert("sounds/Exp/" + std::to_string(n) + ".mp3");
    EXPECT_EQ(voices, expected);

    auto* burst = dynamic_cast<bc::ParticleSystem*>(h.find("DressUpEnd"));
    ASSERT_NE(burst, nullptr);
    // The 400 praises above left the burst idle: praise alone does not start the particles, cheer
    // does.
    EXPECT_FALSE(burst->isActive());
    h.clearCalls();
    layer()->cheer();
    EXPECT_TRUE(burst->isActive());
    EXPECT_EQ(burst->position(), (bc::Vec2{480, 320})) << "restarted in place";
    ASSERT_EQ(h.calls("effect").size(), 1u);
    EXPECT_EQ(h.calls("effect").front().argument.rfind("sounds/Exp/", 0), 0u);
}

TEST_F(ActivityTest, PraiseFollowsTheSeedOfTheRun) {
    // Each call launches a harness of its own, so the draws start over from the seed. Sounds from
    // the launch and the entry are cleared before the twenty praises, and only those are compared.
    auto voices = [](unsigned seed) {
        bc::Harness::Options options;
        options.seed = seed;
        options.render = false;
        bc::Harness run(options);
        EXPECT_TRUE(run.launch(BrightChoresApp::make()));
        run.step();
        run.runScene(kWashing.make());
        run.step();
        run.clearCalls();
        auto* activity =
            dynamic_cast<ActivityScene*>(run.director().runningScene()->children().front().get());
        for (int i = 0; i < 20; ++i) activity->praise();
        std::vector<std::string> played;
        for (const auto& call : run.calls("effect")) played.push_back(call.argument);
        return played;
    };
    EXPECT_EQ(voices(5), voices(5));
    EXPECT_NE(voices(5), voices(6));
}

struct FinishCase {
    Activity activity;
    // Effects played within finishActivity itself, in this order and ahead of the popup's reward
    // sound; empty where the activity adds none.
    std::vector<std::string> soundsFirst;
    bool lastLook;  ///< the popup shows the last activity's text and no next button
};

/// How the test runner names a case.
void PrintTo(const FinishCase& c, std::ostream* os) {
    *os << c.activity.screen;
}

class FinishTest : public ActivityTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishTest, FinishHidesTheButtonsAndOpensTheLevelUpPopup) {
    const FinishCase& c = GetParam();
    enter(c.activity);
    ASSERT_TRUE(layer()->isTouchBlocked()) << "the banner is still open";
    h.clearCalls();
    layer()->finishActivity();

    // No frame has been stepped since the calls were cleared, so the list holds just what
    // finishActivity played on the spot.
    std::vector<std::string> played;
    for (const auto& call : h.calls("effect")) played.push_back(call.argument);
    // The popup's own reward sound follows the extra steps.
    if (!played.empty() && played.back() == "sounds/when-sparkles-drop.mp3") played.pop_back();
    EXPECT_EQ(played, c.soundsFirst);
    EXPECT_TRUE(layer()->isTouchBlocked()) << "the banner is still open: no finish lifts the frame's block";

    EXPECT_EQ(h.find("home")->scale(), 0);
    EXPECT_EQ(h.find("next")->scale(), 0);
    if (bc::Node* camera = h.find("camera")) {
        EXPECT_EQ(camera->scale(), 0);
    }
    EXPECT_FALSE(h.find(kSoundMenuName)->isVisible());

    bc::Node* popup = nodeOfType("LevelUp");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parent(), layer());
    EXPECT_EQ(popup->localZOrder(), kActivityLevelUpZ);
    // The garden is the last activity: its popup shows Text1 and hides both Text and the next
    // button. The other three show the reverse.
    EXPECT_EQ(popup->findDescendant("next")->isVisible(), !c.lastLook);
    EXPECT_EQ(popup->findDescendant("Text1")->isVisible(), c.lastLook);
    EXPECT_EQ(popup->findDescendant("Text")->isVisible(), !c.lastLook);

    h.step(static_cast<int>(kLevelUpReady / kFrame));
    // At least one, not exactly one, since the room's extra steps have already played this same
    // sound after the calls were cleared.
    EXPECT_GE(effectCount("sounds/congratulation.mp3"), 1) << "the popup's reward animation ran";

    // Replay opens the activity of the scene number the popup was given.
    ActivityScene* finished = layer();
    h.tap(h.centreOf(popup->findDescendant("replay")));
    h.step(20);
    EXPECT_EQ(h.screen(), c.activity.screen);
    // The screen name would be the same if nothing had happened; the different layer shows that
    // the activity was built again.
    EXPECT_NE(layer(), finished);
}

INSTANTIATE_TEST_SUITE_P(
    Activities, FinishTest,
    ::testing::Values(
        FinishCase{kRoom, {"sounds/star-particles-2.mp3", "sounds/congratulation.mp3"}, false},
        FinishCase{kKitchen, {}, false}, FinishCase{kWashing, {}, false}, FinishCase{kGarden, {}, true}),
    [](const auto& info) {
        // activityName expects the info of a plain Activity case, so one is built here from the
        // activity and the index.
        return activityName({info.param.activity, info.index});
    });

TEST_F(ActivityTest, TheExitPopupOpenedOverTheLevelUpPopupIsSeenAndItsPanelPressesNothingUnderIt) {
    enter(kRoom);
    closeBanner();
    h.advance(2.5);
    layer()->finishActivity();
    h.step(static_cast<int>(kLevelUpReady / kFrame));
    h.pressBack();
    h.advance(1.0);
    ASSERT_TRUE(h.store().getBool("exitVisible", false));

    // The popup's panel is drawn in front of the level-up popup's buttons it covers...
    bc::Node* replay = nodeOfType("LevelUp")->findDescendant("replay");
    bc::Node* panel = h.find("text/panel");
    ASSERT_NE(panel, nullptr);
    float replayZ = 0, panelZ = 0;
    uint64_t replayOrder = 0, panelOrder = 0;
    // Both nodes are asked with one stamp, taken after the last frame, so that their ranks come
    // from the same drawing pass.
    const uint64_t stamp = h.director().visitStamp();
    ASSERT_TRUE(replay->drawRank(stamp, &replayZ, &replayOrder));
    ASSERT_TRUE(panel->drawRank(stamp, &panelZ, &panelOrder));
    // Tuples compare depth first and the draw order only on equal depth: depth 2 beats depth 1
    // whatever the order, and at equal depth the node drawn later is in front.
    EXPECT_GT(std::tie(panelZ, panelOrder), std::tie(replayZ, replayOrder)) << "the question is hidden";

    // ...and a tap on it there replays nothing.
    ActivityScene* finished = layer();
    h.tap(h.centreOf(replay));
    h.advance(1.0);
    EXPECT_EQ(layer(), finished);
    EXPECT_TRUE(h.store().getBool("exitVisible", false));
}

TEST_F(ActivityTest, LevelUpNextWalksRoomKitchenWashingGarden) {
    enter(kRoom);
    for (const Activity& following : {kKitchen, kWashing, kGarden}) {
        SCOPED_TRACE(following.screen);
        // layer() is asked anew on each turn, because the tap on next has replaced the activity
        // finished in the turn before.
        layer()->finishActivity();
        h.step(static_cast<int>(kLevelUpReady / kFrame));
        bc::Node* next = nodeOfType("LevelUp")->findDescendant("next");
        h.tap(h.centreOf(next));
        ASSERT_NE(stepUntilScreen(following.screen, 1.0), -1);
        h.step(20);  // past the fade
    }
    // The garden's popup has no next: its place does nothing.
    layer()->finishActivity();
    h.step(static_cast<int>(kLevelUpReady / kFrame));
    // The garden's popup still has the node, only hidden, so its centre gives the spot where the
    // button would be.
    bc::Node* next = nodeOfType("LevelUp")->findDescendant("next");
    h.tap(h.centreOf(next));
    h.step(30);
    EXPECT_EQ(h.screen(), kGarden.screen);
}

}  // namespace
}  // namespace activitytest
