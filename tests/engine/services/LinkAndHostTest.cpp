/*
 * Covers the places where the engine hands something to the system around it: opening links,
 * starting programs, calling the host and exiting. The link opener checks an address, rewrites
 * market links to web ones and passes an argument list to a Spawner, which the tests replace to
 * see what would have been started. One test uses the real spawnDetached with touch to check that
 * arguments arrive unchanged. The recording variants of the opener and the host bridge take a
 * clock function and keep each call with its time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "ServiceTestSupport.h"
#include "TempDir.h"
#include "engine/HostBridge.h"
#include "engine/LinkOpener.h"
#include "engine/Process.h"

namespace bc {
namespace {

// Takes the place of starting a program: it keeps each argument list and reports success. The
// returned function captures `this`, so the recorder has to stay alive and in place as long as an
// opener uses it.
struct SpawnRecorder {
    std::vector<std::vector<std::string>> spawned;
    Spawner spawner() {
        return [this](const std::vector<std::string>& argv) {
            spawned.push_back(argv);
            return true;
        };
    }
};

TEST(LinkOpener, HostileAddressesNeverReachTheSpawn) {
    // Covers wrong or missing schemes, text a program would read as an option or a path, empty
    // targets, and blanks or control characters. The explicit length 25 (20 characters of address,
    // the zero byte, 4 more) keeps the part after the zero byte, which a plain literal would lose.
    const std::vector<std::string> hostile = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "JavaScript:alert(1)",
        "data:text/html,<script>",
        "ftp://example.org/",
        "intent://scan/#Intent;scheme=zxing;end",
        "--help",
        "-e https://example.org",
        "/usr/bin/xterm",
        "https:",
        "market:",
        "https://example.org/a b",
        "https://example.org/\n--option",
        "https://example.org/\r",
        "https://example.org/\t",
        std::string("https://example.org/\0evil", 25),
        "https://example.org/\x7f",
        "https://example.org/\x1b[2J",
        " https://example.org/",
        "https://example.org/ ; rm -rf ~",
        "market://details?id=x y",
        "httpx://example.org/",
        "xhttp://example.org/",
    };
    SpawnRecorder recorder;
    auto opener = createDesktopLinkOpener(recorder.spawner());
    for (const auto& address : hostile) {
        // Cleared for each address, so the single refusal line counted below belongs to this one.
        LogConfig::clearLines();
        EXPECT_FALSE(opener->openUrl(address)) << address;
        EXPECT_EQ(test::logLinesContaining("open link refused"), 1) << address;
        // The log line itself carries no raw control character.
        for (const auto& line : LogConfig::lines())
            for (unsigned char c : line) EXPECT_FALSE(c < 0x20 || c == 0x7f) << address;
    }
    EXPECT_TRUE(recorder.spawned.empty());
}

TEST(LinkOpener, AcceptedAddressesAreOneArgumentOfXdgOpen) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://www.plumvale.example/privacy-mobile.html",
         "https://www.plumvale.example/privacy-mobile.html"},
        {"http://example.org/?a=1&b=$(x)`y`;|", "http://example.org/?a=1&b=$(x)`y`;|"},
        {"HTTPS://EXAMPLE.ORG/", "HTTPS://EXAMPLE.ORG/"},
        {"market://details?id=com.plumvale.brightchores",
         "https://play.google.com/store/apps/details?id=com.plumvale.brightchores"},
        {"market://search?q=pub:Plumvale", "https://play.google.com/store/search?q=pub:Plumvale"},
    };
    SpawnRecorder recorder;
    auto opener = createDesktopLinkOpener(recorder.spawner());
    for (const auto& [address, opened] : cases) {
        EXPECT_TRUE(opener->openUrl(address)) << address;
        // Stops the test before back() is called on an empty vector, which would be undefined.
        ASSERT_FALSE(recorder.spawned.empty());
        EXPECT_EQ(recorder.spawned.back(), (std::vector<std::string>{"xdg-open", opened}));
    }
}

TEST(LinkOpener, AFailedSpawnIsReported) {
    auto opener = createDesktopLinkOpener([](const std::vector<std::string>&) { return false; });
    LogConfig::clearLines();
    EXPECT_FALSE(opener->openUrl("https://example.org/"));
    EXPECT_EQ(test::logLinesContaining("open link failed"), 1);
    // The real spawn, too, tells its caller when the program cannot be started.
    EXPECT_FALSE(spawnDetached({"/nonexistent/program"}));
}

TEST(LinkOpener, TheRealSpawnPassesEachArgumentAsItIsWithoutAShell) {
    test::TempDir dir;
    // A shell would run the substitutions, split the words and cut at the ';'.
    const std::string name = "a;b $(touch pwned) `touch pwned2` |c&d\"'";
    ASSERT_TRUE(spawnDetached({"touch", dir / name}));
    // The spawn does not wait for touch to finish, so the file is polled for, up to about 2 s.
    for (int i = 0; i < 1000 && !std::filesystem::exists(dir / name); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Compares the whole listing: an argument that was split or altered would leave other names
    // here.
    EXPECT_EQ(test::entriesOf(dir.path()), std::vector<std::string>{name});
}

TEST(LinkOpener, RecorderKeepsEveryRequestAndRefusesLikeTheDesktop) {
    double now = 1.5;
    // The clock reads `now` by reference at each call, so the first entry keeps 1.5 although `now`
    // changes later. Refused addresses are recorded as well, marked as not accepted.
    RecordingLinkOpener links([&] { return now; });
    EXPECT_TRUE(links.openUrl("market://details?id=a"));
    now = 2.0;
    EXPECT_FALSE(links.openUrl(""));
    ASSERT_EQ(links.calls().size(), 2u);
    EXPECT_EQ(links.calls()[0].time, 1.5);
    EXPECT_TRUE(links.calls()[0].accepted);
    EXPECT_FALSE(links.calls()[1].accepted);
}

TEST(HostBridge, DesktopFindsNothingAndLogsOnce) {
    auto host = createDesktopHostBridge();
    LogConfig::clearLines();
    EXPECT_FALSE(host->callStaticVoidInt("org/plumvale/App", "showAd", 2));
    EXPECT_EQ(test::logLinesContaining("showAd"), 1);

    // Unlike the desktop bridge, this recorder reports the call as successful and keeps its
    // method, value and time.
    RecordingHostBridge recorder([] { return 3.0; }, true);
    EXPECT_TRUE(recorder.callStaticVoidInt("org/plumvale/App", "loadAd", 1));
    ASSERT_EQ(recorder.calls().size(), 1u);
    EXPECT_EQ(recorder.calls()[0].methodName, "loadAd");
    EXPECT_EQ(recorder.calls()[0].value, 1);
    EXPECT_EQ(recorder.calls()[0].time, 3.0);
}

TEST(Process, ExitGoesThroughTheInstalledHandler) {
    Process process;
    process.exit();  // no handler yet: only noted
    EXPECT_TRUE(process.exitRequested());
    std::vector<int> statuses;
    process.setExitHandler([&](int status) { statuses.push_back(status); });
    process.exit();
    // Exactly one entry: installing the handler does not replay the earlier exit request, and exit
    // passes status 0.
    EXPECT_EQ(statuses, std::vector<int>{0});
}

}  // namespace
}  // namespace bc
