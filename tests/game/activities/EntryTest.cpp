// Entry into an activity: the big-banner wait with its start step, the more-apps wait, and a look at
// each place once the overlay and the banner are gone.
#include <cstdlib>
#include <filesystem>

#include "ActivityHarness.h"
#include "engine/Sprite.h"

namespace activitytest {
namespace {

// Drives a freshly entered activity through its opening waits and checks when touches get through
// to the stages. Each scenario starts with enter(), whose returned time anchors the later steps,
// and most then call closeBanner() and advance past a 2 s poll, because closing a banner or
// promotion is not enough until a poll has seen it. The trail particle system serves as the probe
// for touches. Further scenarios sample the backdrop butterflies' pictures and save a screenshot
// of each place.
class EntryTest : public ActivityTest, public ::testing::WithParamInterface<Activity> {};

TEST_P(EntryTest, StagesWaitForTheBannerToCloseAndTheNextPollThenTheStartStepRunsOnce) {
    const Activity& a = GetParam();
    const double entered = enter(a);
    EXPECT_TRUE(lockOpen()) << "the exit popup opens the lock on entry";
    EXPECT_TRUE(layer()->isTouchBlocked());
    EXPECT_FALSE(touchReachesStages(a));

    // Polls run every 2 s from the entry: close between two of them.
    advanceTo(entered + 2.5);
    EXPECT_FALSE(touchReachesStages(a));
    closeBanner();
    // The banner closes at 2.5 s, between the polls at 2 s and 4 s. touchReachesStages() itself
    // spends a frame, so starting three frames early keeps the whole probe ahead of the 4 s poll.
    advanceTo(entered + 4.0 - 3 * kFrame);
    EXPECT_FALSE(touchReachesStages(a)) << "the banner is closed but no poll has seen it yet";
    if (*a.startSound) {
        EXPECT_EQ(effectCount(a.startSound), 0);
    }

    advanceTo(entered + 4.0 + 2 * kFrame);
    EXPECT_TRUE(touchReachesStages(a));
    if (*a.startSound) {
        // firstEffect() gives -1 for a sound that was never played, so a missing start step fails
        // here too.
        EXPECT_NEAR(firstEffect(a.startSound), entered + 4.0, 2 * kFrame);
        // Waiting until 12 s lets several more polls pass; a start step repeated by any of them
        // would raise the count above 1.
        advanceTo(entered + 12);
        EXPECT_EQ(effectCount(a.startSound), 1) << "the start step runs once";
    }
    EXPECT_TRUE(touchReachesStages(a));
}

TEST_P(EntryTest, MoreAppsBlocksUntilItsCloseIsSeenByThePoll) {
    const Activity& a = GetParam();
    const double entered = enter(a);
    advanceTo(entered + 1.0);
    closeBanner();
    advanceTo(entered + 2.0 + 2 * kFrame);
    ASSERT_TRUE(touchReachesStages(a));

    // The wait is timed from this tap, not from the entry: closing at 2.5 s falls between the
    // marks at 2 s and 4 s, so touches are expected again only after the latter.
    const double opened = h.now();
    tapNode(a.promotion);
    // The fallback is the opposite of the expected value, so a key that was never written fails
    // the check.
    EXPECT_FALSE(h.store().getBool("MoreAppClick", true));
    ASSERT_NE(nodeOfType("GamePlay"), nullptr);
    advanceTo(opened + 1.0);
    EXPECT_FALSE(touchReachesStages(a));

    advanceTo(opened + 2.5);
    tapNode("crossbtn");
    EXPECT_TRUE(h.store().getBool("MoreAppClick", false));
    advanceTo(opened + 4.0 - 3 * kFrame);
    EXPECT_FALSE(touchReachesStages(a)) << "closed, but not yet seen";
    advanceTo(opened + 4.0 + 2 * kFrame);
    EXPECT_TRUE(touchReachesStages(a));
}

TEST_P(EntryTest, EntryAsksForTheInterstitialAndTheOpenExitPopupKeepsTheStagesDeaf) {
    const Activity& a = GetParam();
    const double entered = enter(a);
    auto loads = h.calls("loadAd");
    ASSERT_FALSE(loads.empty());
    EXPECT_NEAR(loads.front().time, entered, 2 * kFrame);
    EXPECT_EQ(loads.front().value, 2) << "the interstitial's ad kind";

    advanceTo(entered + 1.0);
    closeBanner();
    advanceTo(entered + 2.0 + 2 * kFrame);
    ASSERT_TRUE(touchReachesStages(a));
    h.pressBack();
    h.step();
    EXPECT_TRUE(h.store().getBool("exitVisible", false));
    EXPECT_FALSE(lockOpen()) << "the open popup holds the lock";
    // The point is given explicitly because the default probe at {480, 200} is not the spot beside
    // the popup that this check needs.
    EXPECT_FALSE(touchReachesStages(a, {480, 40})) << "a touch beside the popup must not reach the stages";
}

TEST_P(EntryTest, TrailFollowsTheFingerAndStopsWhenItLifts) {
    const Activity& a = GetParam();
    const double entered = enter(a);
    advanceTo(entered + 1.0);
    closeBanner();
    advanceTo(entered + 2.0 + 2 * kFrame);
    auto* trail = dynamic_cast<bc::ParticleSystem*>(h.find(a.trail));
    ASSERT_NE(trail, nullptr);

    h.touchDown(0, {300, 200});
    h.step();
    h.touchMove(0, {340, 230});
    // No frame is stepped after the move, so the trail has to follow within the touch handling
    // itself; the stop after the lift is checked the same way.
    EXPECT_EQ(trail->position(), (bc::Vec2{340, 230}));
    EXPECT_TRUE(trail->isActive());
    h.step();
    h.touchUp(0, {340, 230});
    EXPECT_FALSE(trail->isActive());
}

INSTANTIATE_TEST_SUITE_P(Activities, EntryTest, ::testing::ValuesIn(kAllActivities), activityName);

class ButterflyTest : public ActivityTest, public ::testing::WithParamInterface<Activity> {};

TEST_P(ButterflyTest, ButterfliesOfTheBackdropFlapForward) {
    enter(GetParam());
    for (const char* name : {"Butterfly0", "Butterfly1"}) {
        auto* butterfly = dynamic_cast<bc::Sprite*>(h.find(name));
        ASSERT_NE(butterfly, nullptr) << name;
        std::vector<std::string> seen;
        // Three frames of 1/30 s make 0.1 s, so neighbouring samples are expected to be one
        // picture apart.
        for (int i = 0; i < 3; ++i, h.step(3)) seen.push_back(butterfly->picture());
        // This must come before the parsing below: the prefix is 11 characters long, and
        // substr(11) followed by stoi would throw on a name that is too short or has no number
        // there.
        for (const std::string& picture : seen) ASSERT_EQ(picture.rfind("butterfly1/", 0), 0u) << picture;
        const auto number = [](const std::string& p) { return std::stoi(p.substr(11)); };
        EXPECT_EQ(number(seen[1]) - number(seen[0]), 1) << name << ": one picture every 0.1 s, forward";
        EXPECT_EQ(number(seen[2]) - number(seen[1]), 1) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Outdoors, ButterflyTest, ::testing::Values(kWashing, kGarden), activityName);

// The places as the child first sees them: overlay gone, banner closed. The pictures are written to
// BC_SCREENSHOT_DIR when it is set (docs/screenshots is made that way), otherwise to a scratch folder.
class LookTest : public ActivityTest,
                 public ::testing::WithParamInterface<std::pair<Activity, std::string>> {};

TEST_P(LookTest, ScreenshotAfterEntry) {
    const auto& [a, file] = GetParam();
    const double entered = enter(a);
    advanceTo(entered + 1.0);
    closeBanner();
    advanceTo(entered + 4.5);
    EXPECT_TRUE(h.store().getBool("BigBannerload", false)) << "the overlay is gone";
    const char* dir = std::getenv("BC_SCREENSHOT_DIR");
    const std::filesystem::path out = std::filesystem::path(dir ? dir : h.dataDir()) / file;
    ASSERT_TRUE(h.screenshot(out.string()));
    EXPECT_GT(std::filesystem::file_size(out), 10000u) << "a real picture, not an empty frame";
}

INSTANTIATE_TEST_SUITE_P(Places, LookTest,
                         ::testing::Values(std::pair{kRoom, "activity-room.png"},
                                           std::pair{kKitchen, "activity-kitchen.png"},
                                           std::pair{kWashing, "activity-washing.png"},
                                           std::pair{kGarden, "activity-garden.png"}),
                         [](const auto& info) {
                             // The parameter here is a pair, so a plain Activity info is rebuilt
                             // for activityName(), which cuts the leading "GamePlayScene":
                             // "GamePlaySceneRoomCleaning" becomes "RoomCleaning".
                             return activityName({info.param.first, info.index});
                         });

}  // namespace
}  // namespace activitytest
