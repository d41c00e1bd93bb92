/*
 * Tests the key-value store, mostly the version kept in a file: typed values, saving at the end of
 * a frame, refusing damaged files, failed saves, and processes killed while writing. Setters
 * change memory at once and endFrame() saves them, in the calling thread or in the background;
 * destroying a file store saves what is left. To see what really reached the disk, the tests open
 * a second store on the same path or read the bytes directly. A save goes to a .tmp file that is
 * renamed over the real one, and an unusable file is moved to .corrupt.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <future>
#include <random>

#include "ServiceTestSupport.h"
#include "TempDir.h"
#include "engine/KeyValueStore.h"

namespace bc {
namespace {

using test::TempDir;

// NUL is left out; the int counter lets the loop pass 255, where an unsigned char would wrap to 0
// and never end.
std::string allBytesButNul() {
    std::string s;
    for (int c = 1; c < 256; ++c) s += static_cast<char>(c);
    return s;
}

// One key with its value; the type held by the variant is part of what a round trip must keep.
struct Entry {
    std::string key;
    StoreValue value;
};

// Keys and values that a naive text or JSON format would mangle.
const std::vector<Entry> kAwkward = {
    {"soundState", true},
    {"touchState", false},
    {"useCase", 2},
    {"negative", -2147483647 - 1},
    {"max", 2147483647},
    {"key with spaces", std::string("value with  spaces ")},
    {"", std::string("empty key")},
    {"emptyValue", std::string("")},
    {"percent%41", std::string("%41%")},
    {"lines\nand\r\ttabs", std::string("line1\nline2\r\n")},
    {"every byte", allBytesButNul()},
    {"utf8 \xC3\xA9\xE2\x82\xAC", std::string("\xF0\x9F\x98\x80 invalid \xFF\xFE")},
    {"long", std::string(200000, 'x') + "end"},
    {"looksLikeBool", std::string("1")},
    {"looksLikeInt", std::string("42")},
    {"end 3", std::string("end 3")},
};

void fill(KeyValueStore& store, const std::vector<Entry>& entries) {
    for (const auto& e : entries) {
        // get_if returns null unless the variant holds that very type, so one setter runs per
        // entry.
        if (auto* b = std::get_if<bool>(&e.value)) store.setBool(e.key, *b);
        if (auto* i = std::get_if<int>(&e.value)) store.setInt(e.key, *i);
        if (auto* s = std::get_if<std::string>(&e.value)) store.setString(e.key, *s);
    }
}

TEST(Store, ValuesRoundTripExactlyWithTheirTypes) {
    TempDir dir;
    {
        auto store = createFileStore(dir / "store.txt");
        fill(*store, kAwkward);
        store->endFrame();
    }
    auto reopened = createFileStore(dir / "store.txt");
    auto keys = reopened->keys();
    ASSERT_EQ(keys.size(), kAwkward.size());
    for (const auto& e : kAwkward) {
        SCOPED_TRACE(e.key);
        ASSERT_TRUE(keys.count(e.key));
        EXPECT_EQ(keys[e.key], e.value);  // variant equality: same type and same value
    }
    // Typed reads: the stored type wins, another type reads as the fallback.
    EXPECT_TRUE(reopened->getBool("soundState", false));
    // Stored as a bool, so reading it as an int gives the fallback 7, not a converted 1.
    EXPECT_EQ(reopened->getInt("soundState", 7), 7);
    EXPECT_EQ(reopened->getString("looksLikeInt", "-"), "42");
    EXPECT_EQ(reopened->getInt("looksLikeInt", -1), -1);
    EXPECT_FALSE(reopened->getBool("looksLikeBool", false));
    EXPECT_EQ(reopened->getString("missing", "NULL"), "NULL");
    EXPECT_FALSE(std::filesystem::exists(dir / "store.txt.corrupt"));
}

TEST(Store, AValueChangesTypeWhenRewritten) {
    TempDir dir;
    auto store = createFileStore(dir / "store.txt");
    store->setInt("k", 1);
    // Same key, other type: the new value must replace the old one instead of leaving two entries.
    store->setString("k", "one");
    store->endFrame();
    auto reopened = createFileStore(dir / "store.txt");
    EXPECT_EQ(reopened->keys().at("k"), StoreValue(std::string("one")));
}

TEST(Store, WritesReachTheDiskAtTheEndOfTheirFrameTogether) {
    TempDir dir;
    const std::string path = dir / "store.txt";
    auto store = createFileStore(path);
    store->setBool("a", true);
    store->setInt("b", 5);
    EXPECT_FALSE(std::filesystem::exists(path)) << "written before the frame ended";
    EXPECT_TRUE(store->getBool("a", false)) << "reads see writes at once";
    store->endFrame();
    // Read the file with a second store while the first is still open (no destructor flush).
    EXPECT_EQ(createFileStore(path)->getInt("b", 0), 5);

    // A save renames a fresh file into place, which changes the inode, so an equal inode number
    // means nothing was written.
    struct stat before {};
    ::stat(path.c_str(), &before);
    store->setBool("a", true);  // unchanged value: nothing to write
    store->endFrame();
    struct stat after {};
    ::stat(path.c_str(), &after);
    EXPECT_EQ(before.st_ino, after.st_ino) << "an unchanged value rewrote the file";

    store->setInt("b", 6);
    store->endFrame();
    EXPECT_EQ(createFileStore(path)->getInt("b", 0), 6);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(Store, UnusableFileIsMovedAsideAndTheStoreStartsEmpty) {
    // The format is a header, one line per entry and an end line with the entry count. For
    // example, one entry followed by end 2 is refused, and so is 2147483648, one more than a
    // 32-bit int can hold.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"garbage", "\x89PNG\r\n\x1a\n not a store"},
        {"empty file", ""},
        {"wrong header", "brightchores-store 2\nend 0\n"},
        {"no end line (truncated)", "brightchores-store 1\nb a 1\n"},
        {"cut inside a line", "brightchores-store 1\nb a 1\ns b ab"},
        {"wrong count", "brightchores-store 1\nb a 1\nend 2\n"},
        {"bad escape", "brightchores-store 1\ns a %G1\nend 1\n"},
        {"bad bool", "brightchores-store 1\nb a yes\nend 1\n"},
        {"integer out of range", "brightchores-store 1\ni a 2147483648\nend 1\n"},
        {"text after the end", "brightchores-store 1\nend 0\nb a 1\n"},
        // Bytes and numbers the writer never produces.
        {"raw NUL in a value", std::string("brightchores-store 1\ns a x\0y\nend 1\n", 30)},
        {"raw tab in a key", "brightchores-store 1\ns a\tb x\nend 1\n"},
        {"carriage return at a line end", "brightchores-store 1\nb a 1\r\nend 1\n"},
        {"raw byte above '~'", "brightchores-store 1\ns a \xC3\xA9\nend 1\n"},
        {"plus sign", "brightchores-store 1\ni a +5\nend 1\n"},
        {"leading zero", "brightchores-store 1\ni a 05\nend 1\n"},
        {"minus zero", "brightchores-store 1\ni a -0\nend 1\n"},
        {"leading space in the count", "brightchores-store 1\nb a 1\nend  1\n"},
        {"signed count", "brightchores-store 1\nend -0\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        TempDir dir;
        const std::string path = dir / "store.txt";
        test::writeWhole(path, text);
        LogConfig::clearLines();
        auto store = createFileStore(path);
        EXPECT_TRUE(store->keys().empty());
        EXPECT_EQ(test::logLinesContaining("store"), 1);
        // The damaged content is kept byte for byte under the .corrupt name, where it can still be
        // examined.
        EXPECT_EQ(test::readWhole(path + ".corrupt"), text);
        // The store works normally afterwards.
        store->setBool("a", true);
        store->endFrame();
        EXPECT_TRUE(createFileStore(path)->getBool("a", false));
    }
}

TEST(Store, UnreadableFileDoesNotStopTheGame) {
    TempDir dir;
    const std::string path = dir / "store.txt";
    // Opening a folder cannot yield store text, and it is moved aside like other unusable files.
    std::filesystem::create_directory(path);  // a folder where the file should be
    LogConfig::clearLines();
    auto store = createFileStore(path);
    EXPECT_TRUE(store->keys().empty());
    EXPECT_EQ(test::logLinesContaining("store"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(path + ".corrupt"));
}

TEST(Store, AFifoUnderTheStoreNameDoesNotHoldStartUp) {
    TempDir dir;
    const std::string path = dir / "store.txt";
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    // Opening a FIFO for reading normally blocks until a writer appears, so this runs on another
    // thread. The future from std::async waits for its task when destroyed, so a hung open would
    // also hang the test's exit.
    auto opening = std::async(std::launch::async, [&] { return createFileStore(path); });
    const bool opened = opening.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!opened) {
        // Give the blocked open a writer so the test can end.
        int writer = ::open(path.c_str(), O_WRONLY);
        ::close(writer);
    }
    ASSERT_TRUE(opened) << "opening the store blocked on a FIFO";
    auto store = opening.get();
    EXPECT_TRUE(store->keys().empty());
    store->setBool("a", true);
    store->endFrame();
    EXPECT_TRUE(createFileStore(path)->getBool("a", false));
}

TEST(Store, SavingNeverWritesThroughALinkAtTheTemporaryName) {
    TempDir dir;
    const std::string path = dir / "store.txt", outside = dir / "outside.txt";
    test::writeWhole(outside, "not the store's");
    // A plain open for writing would follow this link and overwrite the outside file.
    std::filesystem::create_symlink(outside, path + ".tmp");
    auto store = createFileStore(path);
    store->setInt("n", 7);
    store->endFrame();
    EXPECT_EQ(test::readWhole(outside), "not the store's");
    // symlink_status does not follow links, so this also fails if the link itself was renamed into
    // place.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    EXPECT_EQ(createFileStore(path)->getInt("n", 0), 7);
}

TEST(Store, AStoreThatCannotBeOpenedStaysAndIsNotSavedOver) {
    TempDir dir;
    const std::string path = dir / "store.txt";
    {
        auto good = createFileStore(path);
        // No endFrame() here: the store's destructor is what saves the value.
        good->setInt("progress", 3);
    }
    const std::string before = test::readWhole(path);
    // Run out of file descriptors, as a passing resource limit does.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    // Only the soft limit is lowered, so it can be raised again afterwards without privileges.
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> held;
    // Opens files until none can be opened, so the store's own open fails although its file is
    // intact.
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) held.push_back(fd);
    LogConfig::clearLines();
    auto store = createFileStore(path);
    // Descriptors are given back before the checks, which need to open files themselves.
    for (int fd : held) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved);

    EXPECT_TRUE(store->keys().empty());
    EXPECT_EQ(test::logLinesContaining("store"), 1);
    // Failing to open says nothing about the content, so the file is not moved aside, and later
    // saves must not replace it with this run's empty start.
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt"));
    store->setInt("progress", 0);  // the run goes on in memory
    store->endFrame();
    EXPECT_EQ(store->getInt("progress", -1), 0);
    // Destruction normally saves, so the file is compared only after it.
    store.reset();
    EXPECT_EQ(test::readWhole(path), before);
    EXPECT_EQ(createFileStore(path)->getInt("progress", 0), 3);
}

TEST(Store, FailedWritesAreLoggedOnceAndRetried) {
    TempDir dir;
    const std::string folder = dir / "sub";
    std::filesystem::create_directory(folder);
    auto store = createFileStore(folder + "/store.txt");
    std::filesystem::remove(folder);  // the folder vanishes under the store
    LogConfig::clearLines();
    store->setInt("n", 1);
    store->endFrame();
    store->setInt("n", 2);
    store->endFrame();
    // Two failed saves, one line: a repeated failure is not logged again.
    EXPECT_EQ(test::logLinesContaining("store: cannot"), 1);
    std::filesystem::create_directory(folder);
    store->endFrame();  // still dirty: the next frame writes it
    EXPECT_EQ(createFileStore(folder + "/store.txt")->getInt("n", 0), 2);
}

TEST(Store, SavingInTheBackgroundKeepsTheLatestStateAndRetriesFailures) {
    TempDir dir;
    const std::string folder = dir / "sub", path = folder + "/store.txt";
    std::filesystem::create_directory(folder);
    {
        auto store = createFileStore(path, /*saveInBackground=*/true);
        store->setInt("b", 5);
        store->endFrame();
        // endFrame() may return before the save is done; reading the file needs this wait.
        store->waitUntilSaved();
        EXPECT_EQ(createFileStore(path)->getInt("b", 0), 5);
        // Frames faster than the disk: the last state handed over is the one that stays.
        for (int n = 1; n <= 40; ++n) {
            store->setInt("n", n);
            store->endFrame();
        }
    }  // the store waits for its last save
    EXPECT_EQ(createFileStore(path)->getInt("n", 0), 40);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    auto store = createFileStore(path, /*saveInBackground=*/true);
    std::filesystem::remove_all(folder);  // the folder vanishes under the store
    LogConfig::clearLines();
    for (int n : {1, 2}) {
        store->setInt("n", n);
        store->endFrame();
        // Waiting each time makes both saves fail separately instead of the second replacing the
        // first before it is tried.
        store->waitUntilSaved();
    }
    store->endFrame();  // still dirty: tried again
    store->waitUntilSaved();
    EXPECT_EQ(test::logLinesContaining("store: cannot"), 1);
    std::filesystem::create_directory(folder);
    store->endFrame();
    store->waitUntilSaved();
    EXPECT_EQ(createFileStore(path)->getInt("n", 0), 2);
}

// The state a writer child stores in frame `n`: every value is derived from n, so a reader can
// tell a complete state from a torn one.
void writeFrame(KeyValueStore& store, int n) {
    // Frame 27, for example, stores odd as true, 8100 letters b (27 times 300, 'a' plus 1) and k0
    // to k19 as 2700 to 2719.
    store.setInt("frame", n);
    store.setBool("odd", n % 2 == 1);
    // The length varies between 0 and 14700 characters, so neighbouring states differ in size as
    // well as content.
    store.setString("text", std::string(static_cast<size_t>(n % 50) * 300, static_cast<char>('a' + n % 26)));
    for (int k = 0; k < 20; ++k) store.setInt("k" + std::to_string(k), n * 100 + k);
}

::testing::AssertionResult isCompleteFrame(const KeyValueStore& store) {
    int n = store.getInt("frame", -1);
    if (n < 0) return ::testing::AssertionFailure() << "no frame key";
    // The fallback is the wrong answer on purpose, so a missing key fails like a wrong one: for
    // frame 27 it is false where true is expected.
    if (store.getBool("odd", n % 2 == 0) != (n % 2 == 1)) return ::testing::AssertionFailure() << "odd torn";
    if (store.getString("text") !=
        std::string(static_cast<size_t>(n % 50) * 300, static_cast<char>('a' + n % 26)))
        return ::testing::AssertionFailure() << "text torn at frame " << n;
    for (int k = 0; k < 20; ++k)
        if (store.getInt("k" + std::to_string(k), -1) != n * 100 + k)
            return ::testing::AssertionFailure() << "k" << k << " torn at frame " << n;
    return ::testing::AssertionSuccess();
}

TEST(Store, KillNineAtAnyMomentLeavesACompleteState) {
    TempDir dir;
    const std::string path = dir / "store.txt";
    std::mt19937 random(20261222);
    // The fixed seed repeats the delays, 0 to 15 ms, but where each kill lands still depends on
    // the machine.
    std::uniform_int_distribution<int> delayMicros(0, 15000);
    const int runs = 200;
    int killedWithState = 0, killedMidWrite = 0;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Carries on from whatever state the last run left, frame after frame, until killed.
            auto store = createFileStore(path);
            int n = store->getInt("frame", 0);
            // The child never leaves this loop, so it cannot run the parent's checks or the
            // remaining tests.
            for (;;) {
                writeFrame(*store, ++n);
                store->endFrame();
            }
        }
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Makes sure the child was ended by a signal and did not exit by itself.
        ASSERT_TRUE(WIFSIGNALED(status));
        // A temporary file left behind means the kill landed between its creation and the rename.
        if (std::filesystem::exists(path + ".tmp")) ++killedMidWrite;
        if (!std::filesystem::exists(path)) continue;  // killed before its first frame ended
        auto store = createFileStore(path);
        // A file the store refuses would have been moved here on opening; the message shows its
        // first 200 bytes.
        ASSERT_FALSE(std::filesystem::exists(path + ".corrupt"))
            << test::readWhole(path + ".corrupt").substr(0, 200);
        ASSERT_TRUE(isCompleteFrame(*store));
        ++killedWithState;
    }
    std::printf("kill -9: %d runs, %d with a stored state, %d killed in the middle of a save\n", runs,
                killedWithState, killedMidWrite);
    // With 200 runs these need at least 151 stored states and 51 kills inside a save; otherwise
    // the test would pass without having tried the hard case.
    EXPECT_GT(killedWithState, runs * 3 / 4);
    EXPECT_GT(killedMidWrite, runs / 4) << "the kills did not land inside saves";
}

TEST(Store, MemoryStoreKeepsTypes) {
    auto store = createMemoryStore();
    // The same awkward entries as for the file store, so both kinds must agree on types and
    // values.
    fill(*store, kAwkward);
    store->endFrame();
    for (const auto& e : kAwkward) EXPECT_EQ(store->keys().at(e.key), e.value);
    EXPECT_TRUE(store->contains("useCase"));
    EXPECT_FALSE(store->contains("nothing"));
}

}  // namespace
}  // namespace bc
