/*
 * Runs the libcurl downloader against a small local HTTP server and checks both what it reports
 * and what it leaves on disk. Tasks are transferred in the background, while the success and error
 * callbacks arrive when the test drains the main-thread queue. Outcomes collects those callbacks,
 * and drainUntil keeps draining until enough have come in or time is up. The folder listings show
 * that unfinished transfers live under a temporary name and reach their final name only when
 * complete.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "LocalHttpServer.h"
#include "ServiceTestSupport.h"
#include "TempDir.h"
#include "engine/Downloader.h"

namespace bc {
namespace {

using test::LocalHttpServer;
using test::TempDir;
namespace fs = std::filesystem;

struct Outcomes {
    std::vector<DownloadTask> successes, errors;
    size_t total() const { return successes.size() + errors.size(); }
    // Both callbacks hold this object's address, so it must stay alive, or be replaced by another
    // install, before the queue is drained again.
    void install(Downloader& d) {
        d.setFileSuccessCallback([this](const DownloadTask& t) { successes.push_back(t); });
        d.setErrorCallback([this](const DownloadTask& t) { errors.push_back(t); });
    }
};

DownloaderSettings quickSettings() {
    DownloaderSettings s;
    s.totalTimeoutSeconds = 1.0;
    return s;
}

TEST(Downloader, CompleteDownloadLandsUnderItsNameAndNothingElseRemains) {
    LocalHttpServer server;
    std::string picture(300000, '\0');
    // Bytes step by 7 and wrap at 256 (byte 36 is 252, byte 37 is 3), so all 256 values occur, NUL
    // included, and a lost or shifted piece would show.
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 7);
    server.route("/pictures/app0.jpg", {.body = picture, .bytesPerSecond = 3e6});
    TempDir dir;
    MainThreadQueue queue;
    auto downloader = createCurlDownloader(queue);
    Outcomes out;
    out.install(*downloader);
    downloader->addFileTask(server.url("/pictures/app0.jpg"), dir / "gameName0.jpg", "id0");
    ASSERT_TRUE(test::drainUntil(queue, [&] { return out.total() == 1; }));
    ASSERT_EQ(out.successes.size(), 1u);
    EXPECT_EQ(out.successes[0].storagePath, dir / "gameName0.jpg");
    EXPECT_EQ(out.successes[0].identifier, "id0");
    EXPECT_TRUE(out.successes[0].errorText.empty());
    EXPECT_EQ(test::readWhole(dir / "gameName0.jpg"), picture);
    EXPECT_EQ(test::entriesOf(dir.path()), std::vector<std::string>{"gameName0.jpg"});
}

TEST(Downloader, FailedDownloadsLeaveNoFileAndKeepAnOlderOne) {
    LocalHttpServer server;
    server.route("/cut.jpg", {.body = std::string(200000, 'c'), .cutHalfway = true});
    server.route("/stall.jpg", {.body = "late", .stallAfterHeadersSeconds = 5});
    // One byte over 8 MiB, 8388609 in all. Chunked sending announces no length beforehand, so the
    // limit has to be enforced on the bytes as they arrive.
    server.route("/big.jpg", {.body = std::string((8u << 20) + 1, 'b'), .chunked = true});
    server.route("/error.jpg", {.body = "server page", .status = 503});
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not found", server.url("/missing.jpg")},
        {"server error", server.url("/error.jpg")},
        {"cut half-way", server.url("/cut.jpg")},
        {"headers then stall past the time-out", server.url("/stall.jpg")},
        {"over the size limit", server.url("/big.jpg")},
        {"connection refused", LocalHttpServer::refusedUrl("/a.jpg")},
        {"not http", "file:///etc/hostname"},
    };
    MainThreadQueue queue;
    // One downloader serves all the cases; each round's install replaces callbacks that point at
    // the previous round's destroyed Outcomes.
    auto downloader = createCurlDownloader(queue, quickSettings());
    for (const auto& [name, url] : cases) {
        SCOPED_TRACE(name);
        TempDir dir;
        test::writeWhole(dir / "kept.jpg", "previous picture");
        Outcomes out;
        out.install(*downloader);
        // The same failing download is asked for twice: once for a name that does not exist yet,
        // once for a name with an older file to protect.
        downloader->addFileTask(url, dir / "fresh.jpg", "f");
        downloader->addFileTask(url, dir / "kept.jpg", "k");
        ASSERT_TRUE(test::drainUntil(queue, [&] { return out.total() == 2; }));
        EXPECT_TRUE(out.successes.empty());
        ASSERT_EQ(out.errors.size(), 2u);
        for (const auto& task : out.errors) EXPECT_FALSE(task.errorText.empty());
        // Neither a partial file under the final name nor a temporary file is left behind.
        EXPECT_EQ(test::entriesOf(dir.path()), std::vector<std::string>{"kept.jpg"});
        EXPECT_EQ(test::readWhole(dir / "kept.jpg"), "previous picture");
    }
}

TEST(Downloader, ThePairInstalledWhenATaskFinishesIsTheOneCalled) {
    LocalHttpServer server;
    server.route("/slow.jpg", {.body = std::string(20000, 's'), .bytesPerSecond = 40000});
    server.route("/missing-slow.jpg", {.body = "no", .status = 404, .stallAfterHeadersSeconds = 0.3});
    TempDir dir;
    MainThreadQueue queue;
    auto downloader = createCurlDownloader(queue);
    Outcomes first, second;
    first.install(*downloader);
    downloader->addFileTask(server.url("/slow.jpg"), dir / "a.jpg");
    downloader->addFileTask(server.url("/missing-slow.jpg"), dir / "b.jpg");
    second.install(*downloader);  // replaced while both tasks are still running
    ASSERT_TRUE(test::drainUntil(queue, [&] { return second.total() == 2; }));
    EXPECT_EQ(first.total(), 0u);
    EXPECT_EQ(second.successes.size(), 1u);
    EXPECT_EQ(second.errors.size(), 1u);

    // A callback may replace the pair while it runs; the next task then reaches the new pair.
    Outcomes third;
    int replaced = 0;
    // The running lambda replaces itself, so the downloader must keep it alive until it returns.
    // The count of 1 at the end shows it was not called again.
    downloader->setFileSuccessCallback([&](const DownloadTask&) {
        ++replaced;
        third.install(*downloader);
    });
    downloader->addFileTask(server.url("/slow.jpg"), dir / "c.jpg");
    ASSERT_TRUE(test::drainUntil(queue, [&] { return replaced == 1; }));
    downloader->addFileTask(server.url("/slow.jpg"), dir / "d.jpg");
    ASSERT_TRUE(test::drainUntil(queue, [&] { return third.total() == 1; }));
    EXPECT_EQ(replaced, 1);
}

TEST(Downloader, RunsSeveralTasksAtOnce) {
    LocalHttpServer server;
    // Each file takes about 0.5 s to send; one after the other, eight would take 4 s.
    for (int i = 0; i < 8; ++i)
        server.route("/p" + std::to_string(i),
                     {.body = std::string(10000, 'a' + i), .bytesPerSecond = 20000});
    TempDir dir;
    MainThreadQueue queue;
    auto downloader = createCurlDownloader(queue);  // default: 4 at once
    Outcomes out;
    out.install(*downloader);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 8; ++i)
        downloader->addFileTask(server.url("/p" + std::to_string(i)),
                                dir / ("moregameName" + std::to_string(i) + ".jpg"));
    ASSERT_TRUE(test::drainUntil(queue, [&] { return out.total() == 8; }));
    // Four at a time gives two rounds of half a second, about 1 s; the 3 s bound leaves slack for
    // a slow machine yet rules out the 4 s of one by one.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3000));
    EXPECT_EQ(out.successes.size(), 8u);
    // Each file has its own letter, so bodies swapped between parallel transfers would be noticed.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(test::readWhole(dir / ("moregameName" + std::to_string(i) + ".jpg")),
                  std::string(10000, 'a' + i));
}

TEST(Downloader, DestroyingItMidTransferCallsNothingAndLeavesNoFile) {
    LocalHttpServer server;
    server.route("/stall.jpg", {.body = std::string(100000, 'x'), .stallAfterHeadersSeconds = 30});
    server.route("/fast.jpg", {.body = "fast"});
    TempDir dir;
    MainThreadQueue queue;
    int calls = 0;
    auto downloader = createCurlDownloader(queue);
    downloader->setFileSuccessCallback([&](const DownloadTask&) { ++calls; });
    downloader->setErrorCallback([&](const DownloadTask&) { ++calls; });
    downloader->addFileTask(server.url("/fast.jpg"), dir / "fast.jpg");
    downloader->addFileTask(server.url("/stall.jpg"), dir / "stall.jpg");
    // Waits up to about a second for the stalling request to reach the server; the further 100 ms
    // lets the fast file finish. Nothing drains the queue meanwhile, so a success report for it
    // may still be waiting there.
    for (int i = 0; i < 500 && server.hits("/stall.jpg") == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto start = std::chrono::steady_clock::now();
    downloader.reset();
    // Waiting out the server's 30-second stall would break this bound, so destruction has to abort
    // the transfer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // Runs whatever was still queued; reports for a destroyed downloader must be dropped.
    queue.drain();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(test::entriesOf(dir.path()), std::vector<std::string>{"fast.jpg"});
}

TEST(Downloader, StartingRemovesWhatAKilledRunLeftAndNothingElse) {
    LocalHttpServer server;
    server.route("/stall.jpg", {.body = std::string(100000, 'x'), .stallAfterHeadersSeconds = 30});
    TempDir dir;
    test::writeWhole(dir / "moregameName1.jpg.download-Ab3xYz", "left by a killed run");
    test::writeWhole(dir / "moregameName2.jpg", "a finished download");
    test::writeWhole(dir / "notes.txt.backup", "not the downloader's");
    test::writeWhole(dir / "photo.png.download-", "not the downloader's naming either");

    // A transfer running in another downloader on the same folder keeps its temporary file.
    MainThreadQueue queue;
    DownloaderSettings settings;
    settings.folder = dir.path();
    // Created without the folder setting, so the leftover is still there for the second downloader
    // to remove.
    auto running = createCurlDownloader(queue);
    running->addFileTask(server.url("/stall.jpg"), dir / "moregameName3.jpg");
    for (int i = 0; i < 500 && server.hits("/stall.jpg") == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Directory order is unspecified, so names are sorted before comparing by position.
    auto sortedEntries = [&] {
        auto names = test::entriesOf(dir.path());
        std::sort(names.begin(), names.end());
        return names;
    };
    const auto before = sortedEntries();
    // Four prepared files and the running transfer's temporary one; sorted, that one comes third,
    // after moregameName1 and moregameName2.
    ASSERT_EQ(before.size(), 5u);
    const std::string inFlight = before[2];
    ASSERT_EQ(inFlight.rfind("moregameName3.jpg.download-", 0), 0u) << inFlight;

    // Creating it does the clean-up. The running transfer's name has the same pattern as the
    // leftover, so the name alone cannot decide what is removed.
    auto starting = createCurlDownloader(queue, settings);
    EXPECT_EQ(sortedEntries(),
              (std::vector<std::string>{"moregameName2.jpg", inFlight, "notes.txt.backup",
                                        "photo.png.download-"}));
    running.reset();  // its transfer ends and takes its temporary file with it
    EXPECT_EQ(sortedEntries(),
              (std::vector<std::string>{"moregameName2.jpg", "notes.txt.backup", "photo.png.download-"}));
}

}  // namespace
}  // namespace bc
