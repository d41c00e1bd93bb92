// Cold start: loading screen, the input lock while it shows, the hand-over to the title menu and the
// store resets of every launch.
#include "ShellHarness.h"
#include "engine/FileUtils.h"

namespace shelltest {
namespace {

using StartupTest = ShellTest;

TEST_F(StartupTest, LoadingScreenLocksInputThenTitleTakesOverAfterThreeAndAHalfSeconds) {
    // A previous run left the lock closed and the sound off: neither may keep the title locked.
    h.store().setBool("touchState", false);
    h.store().setBool("soundState", false);
    launch();

    EXPECT_EQ(h.screen(), "Splash");
    // The frame length the other checks count in: a different interval would shift their two-frame
    // margins.
    EXPECT_DOUBLE_EQ(h.director().animationInterval(), kFrame);
    EXPECT_EQ(h.director().designResolution(), bc::Size(960, 640));

    advanceTo(1.0);
    EXPECT_EQ(h.screen(), "Splash");
    EXPECT_FALSE(storeBool("touchState", true));
    // Two frames either side of 3.5 s, about 3.43 and 3.57, pin the hand-over without depending on
    // the exact frame.
    advanceTo(3.5 - 2 * kFrame);
    EXPECT_EQ(h.screen(), "Splash");
    EXPECT_FALSE(storeBool("touchState", true));

    advanceTo(3.5 + 2 * kFrame);
    EXPECT_TRUE(storeBool("touchState", false));
    EXPECT_TRUE(h.director().isInTransition());
    // The incoming screen already counts as the running one while the fade is still going on.
    EXPECT_EQ(h.screen(), "MainMenu");

    advanceTo(kTitleReady + 2 * kFrame);
    EXPECT_FALSE(h.director().isInTransition());
    EXPECT_EQ(h.screen(), "MainMenu");
}

TEST_F(StartupTest, TapsAndBackKeyDoNothingOnTheLoadingScreen) {
    launch();
    advanceTo(1.0);
    h.tap({480, 320});
    h.tap({480, 50});
    h.pressBack();
    // Leaves a second for a delayed reaction to show, yet stays well before the regular hand-over
    // at 3.5 s.
    advanceTo(2.0);
    EXPECT_EQ(h.screen(), "Splash");
    EXPECT_TRUE(h.calls("effect").empty());
}

TEST_F(StartupTest, EveryLaunchResetsThePromotionKeys) {
    bc::KeyValueStore& store = h.store();
    for (const char* key :
         {"downloadBigBanner", "downloadmoreapps", "dDone", "exitVisible", "downloadAdImageComplete",
          "downloadExitImageComplete", "downloadThumbImageComplete", "status"}) {
        // Seeds the opposite of the reset value, so a key that the launch skips is noticed.
        store.setBool(key, true);
    }
    // This key resets to true, unlike the others, so it is seeded with false.
    store.setBool("laodingImages", false);
    for (const char* key :
         {"rulesMetaResponce", "rulesExitMetaResponce", "exitImagePath", "adImagePath", "newImagePath"})
        store.setString(key, "/old/picture.jpg");

    launch();

    for (const char* key :
         {"downloadBigBanner", "downloadmoreapps", "dDone", "exitVisible", "downloadAdImageComplete",
          "downloadExitImageComplete", "downloadThumbImageComplete", "status"}) {
        // The reset has to write the key, not erase it. No time has passed since the launch, which
        // matters for "dDone": the title sets it to true later.
        ASSERT_TRUE(store.contains(key)) << key;
        EXPECT_FALSE(store.getBool(key, true)) << key;
    }
    EXPECT_TRUE(store.getBool("laodingImages", false));
    // The reset value is the four-letter text, not an empty or missing entry.
    for (const char* key :
         {"rulesMetaResponce", "rulesExitMetaResponce", "exitImagePath", "adImagePath", "newImagePath"})
        EXPECT_EQ(store.getString(key), "NULL") << key;

    // The title's first visit in a run asks for the more-apps feed once and marks it.
    advanceTo(kTitleReady);
    EXPECT_TRUE(store.getBool("dDone", false));
}

TEST_F(StartupTest, SearchPathsFindBareNamesInTheResourceFolders) {
    launch();
    std::vector<std::string> paths = h.services().files->searchPaths();
    // Stops the test before paths[i + 1] can run past the end. The first entry is counted but its
    // content is not checked; the six folders follow it in this order.
    ASSERT_EQ(paths.size(), 7u);
    const char* expected[] = {"Armatures/", "misc/", "scenes/", "sounds/", "starsPop/", "promotion/"};
    for (int i = 0; i < 6; ++i) {
        // Looks for the folder anywhere in the path, so the asset root in front of it does not
        // matter.
        EXPECT_NE(paths[i + 1].find(expected[i]), std::string::npos) << paths[i + 1];
    }
    EXPECT_TRUE(h.services().files->isFileExist("welcome.mp3"));
    EXPECT_TRUE(h.services().files->isFileExist("black.png"));
}

TEST_F(StartupTest, BackgroundOnlyPausesTheClockAndKeepsTheScene) {
    bc::Application* app = nullptr;
    // The harness takes over the application object; this pointer only borrows it for the two
    // calls below.
    launch(&app);
    advanceTo(1.0);
    app->onEnterBackground();
    // Would carry the clock from 1.0 to 6.0 s, far past the hand-over, if the background did not
    // hold it.
    h.advance(5.0);
    EXPECT_EQ(h.screen(), "Splash");
    EXPECT_FALSE(storeBool("touchState", true));

    app->onEnterForeground();
    // 1.0 + 2.6 = 3.6 s of counted time, just past 3.5, so the title appears only if the clock
    // resumes where it stopped.
    h.advance(2.6);
    EXPECT_EQ(h.screen(), "MainMenu");
}

}  // namespace
}  // namespace shelltest
