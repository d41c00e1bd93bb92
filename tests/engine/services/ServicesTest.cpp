/*
 * Builds the complete service set in headless mode and checks that it records instead of acting,
 * keeps its data under the given directory and clears interrupted downloads on creation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/MainThread.h"
#include "engine/Services.h"

namespace bc {
namespace {

TEST(Services, HeadlessSetRecordsAndKeepsItsStoreInTheDataDirectory) {
    test::TempDir assets, data;
    MainThreadQueue queue;
    double now = 0.5;
    {
        // The inner scope ends the set before the store file is reopened. The directory is passed
        // without a trailing slash, but writablePath() returns it with one.
        Services s = createDesktopServices({assets.path(), data / "run", &queue, [&] { return now; }, true});
        ASSERT_TRUE(s.files && s.store && s.audio && s.http && s.downloader && s.links && s.host &&
                    s.process);
        EXPECT_EQ(s.files->writablePath(), data / "run/");
        EXPECT_NE(dynamic_cast<RecordingAudio*>(s.audio.get()), nullptr);
        auto* links = dynamic_cast<RecordingLinkOpener*>(s.links.get());
        ASSERT_NE(links, nullptr);
        links->openUrl("https://example.org/");  // recorded, not opened
        EXPECT_EQ(links->calls().at(0).time, 0.5);
        EXPECT_NE(dynamic_cast<RecordingHostBridge*>(s.host.get()), nullptr);
        s.store->setBool("soundState", false);
        s.store->endFrame();
    }
    EXPECT_TRUE(std::filesystem::exists(data / ("run/" + std::string(kStoreFileName))));
    // The fallback is true, so only a stored false can pass.
    EXPECT_FALSE(createFileStore(data / ("run/" + std::string(kStoreFileName)))->getBool("soundState", true));
}

TEST(Services, TheDownloaderClearsWhatAKilledRunLeftInTheDataDirectory) {
    test::TempDir assets, data;
    std::filesystem::create_directories(data / "run");
    std::ofstream(data / "run/moregameName0.jpg.download-q1W2e3") << "cut short";
    MainThreadQueue queue;
    // No task is added: creating the services is enough to remove the leftover.
    Services s = createDesktopServices({assets.path(), data / "run", &queue, [] { return 0.0; }, true});
    EXPECT_FALSE(std::filesystem::exists(data / "run/moregameName0.jpg.download-q1W2e3"));
}

}  // namespace
}  // namespace bc
