// The feed client against a real HTTP server on 127.0.0.1, checking the exact store keys it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "PromotionTestSupport.h"
#include "engine/Log.h"
#include "promotion/Promotion.h"

namespace {

using promotest::App;
using promotest::fileContent;
using promotest::moreAppsFeed;
using promotest::siteFile;
using promotest::storeLink;

// Each test routes feed bodies on a local server, calls callForLinks for the banner feed or
// callforMoreApps for the apps feed, pumps until the expected number of picture downloads has
// completed, then compares the key store, the data directory and the server's hit counts. A banner
// batch has 2 pictures and a full more-apps batch 11. The completion count runs on across batches
// and includes failures, so waits are given as running totals, and the order in which batches
// start and downloads finish decides which flags get set. The two expect helpers hold what a fully
// stored feed looks like; the parameterised suites cover request order and unusual responses.
class FeedClient : public promotest::PromotionTest {
  protected:
    // Slot 0 is the portrait picture and slot 1 the landscape one. The path keys end in .png while
    // the files they point to end in .jpg, so key and file name must not be derived from one
    // another.
    void expectBannerStored() {
        EXPECT_EQ(kv().getString("rulesloadBiggerBannerResponce"), bannerFeed());
        EXPECT_EQ(kv().getString("gameName0"), "Sunny Farm");
        EXPECT_EQ(kv().getString("gameName1"), "Sunny Farm HD");
        EXPECT_EQ(kv().getString("BiggBannerlinkget0"), "https://store.plumvale.example/app/sunny-farm");
        EXPECT_EQ(kv().getString("ImagePathgameName0.png"), h.dataDir() + "gameName0.jpg");
        EXPECT_EQ(kv().getString("ImagePathgameName1.png"), h.dataDir() + "gameName1.jpg");
        EXPECT_EQ(fileContent(h.dataDir() + "gameName0.jpg"), siteFile("pictures/banner-portrait.jpg"));
        EXPECT_EQ(fileContent(h.dataDir() + "gameName1.jpg"), siteFile("pictures/banner-landscape.jpg"));
    }
    // `names` is how many apps the feed named; the picture checks run over all 11 slots
    // regardless. The stored paths and the file contents are compared separately, so a path
    // written without its download still fails.
    void expectMoreAppsStored(int names) {
        for (int i = 0; i < names; ++i) {
            EXPECT_EQ(kv().getString("moregameName" + std::to_string(i)), "App " + std::to_string(i));
            EXPECT_EQ(kv().getString("moregamelinkget" + std::to_string(i)), storeLink(i));
        }
        // The key just past the last name must be absent, which catches a loop that stores one
        // entry too many.
        EXPECT_FALSE(kv().contains("moregameName" + std::to_string(names)));
        for (int i = 0; i < 11; ++i) {
            const std::string file = "moregameName" + std::to_string(i) + ".jpg";
            EXPECT_EQ(kv().getString("ImagePath" + file), h.dataDir() + file);
            EXPECT_EQ(fileContent(h.dataDir() + file), siteFile("pictures/app" + std::to_string(i) + ".jpg"))
                << i;
        }
    }
};

// Which feed is requested, and fully downloaded, before the other one starts.
enum class First { BigBanner, MoreApps };

/// How the test runner names a case.
void PrintTo(First first, std::ostream* os) {
    *os << (first == First::BigBanner ? "banner first" : "more-apps first");
}

// Takes the store checks from FeedClient and adds the request order as parameter, so one test body
// serves both orders.
class FeedOrder : public FeedClient, public testing::WithParamInterface<First> {};

// The first batch is allowed to finish before the second request, so no completion can be counted
// for the wrong batch. The running total goes 2 then 13 with the banner first, or 11 then 13 with
// the apps first; the stored result must be the same.
TEST_P(FeedOrder, BothFeedsStoreTheirKeysAndPictures) {
    server.route("/mobileGameAd.xml", {.body = bannerFeed()});
    server.route("/mobileGameAd2.xml", {.body = moreAppsFeed(apps(11))});
    Promotion& client = *Promotion::instance();
    if (GetParam() == First::BigBanner) {
        client.callForLinks();
        ASSERT_TRUE(waitForCompletions(2));
        client.callforMoreApps();
    } else {
        client.callforMoreApps();
        ASSERT_TRUE(waitForCompletions(11));
        client.callForLinks();
    }
    ASSERT_TRUE(waitForCompletions(13));
    // Reaching 13 only proves a minimum. The extra time lets a surplus download finish and show up
    // in the exact count below.
    settle();

    EXPECT_EQ(client.completionCount(), 13);
    expectBannerStored();
    expectMoreAppsStored(11);
    EXPECT_EQ(kv().getString("rulesloadMoreAppResponce"), moreAppsFeed(apps(11)));
    // The banner's per-picture flags are numbered 1 and 2 here, although its pictures are stored
    // as gameName0 and gameName1.
    for (const char* key : {"downloadBigBanner", "downloadmoreapps", "laodingImages", "internetoff",
                            "downloadComplete1gameName1", "downloadComplete1gameName2"})
        EXPECT_TRUE(kv().getBool(key)) << key;
    EXPECT_FALSE(kv().getBool("downloadComplete1gameName0"));  // set false at the start, never true
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(kv().getBool("downloadCompletemoregameName" + std::to_string(i)));

    // Fetched feeds are not asked for again.
    client.callForLinks();
    // Both feeds' download flags are true by now, and the hit counts must stay at 1 after this
    // second pair of calls.
    client.callforMoreApps();
    settle();
    EXPECT_EQ(server.hits("/mobileGameAd.xml"), 1);
    EXPECT_EQ(server.hits("/mobileGameAd2.xml"), 1);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, FeedOrder, testing::Values(First::BigBanner, First::MoreApps),
                         [](const auto& info) {
                             // GoogleTest builds the case name from this, as in
                             // EitherOrder/FeedOrder.BothFeedsStoreTheirKeysAndPictures/BannerFirst.
                             // Names must be unique within the suite.
                             return info.param == First::BigBanner ? "BannerFirst" : "MoreFirst";
                         });

// Overlaps the batches on purpose: the banner's 2 pictures complete while the more-apps batch is
// the latest one. All 13 completions then count towards the more-apps flag, and the banner flag
// stays false although its files are on disk.
TEST_F(FeedClient, MoreAppsBatchStartedDuringBannerDownloadsHandlesTheirCompletion) {
    server.route("/mobileGameAd.xml", {.body = bannerFeed()});
    server.route("/mobileGameAd2.xml", {.body = moreAppsFeed(apps(11))});
    // The banner pictures take a while, so they finish after the more-apps batch has started.
    for (const char* picture : {"/pictures/banner-portrait.jpg", "/pictures/banner-landscape.jpg"})
        server.route(picture, {.body = siteFile(picture + 1), .stallAfterHeadersSeconds = 1.0});

    Promotion& client = *Promotion::instance();
    client.callForLinks();
    // This key is written before the stalled picture has arrived, so it marks the moment when the
    // banner downloads are under way. Starting the second batch earlier could put the requests in
    // another order and lose the overlap.
    ASSERT_TRUE(waitFor([&] { return kv().contains("ImagePathgameName1.png"); }));
    client.callforMoreApps();
    ASSERT_TRUE(waitForCompletions(13));
    settle();

    EXPECT_TRUE(kv().getBool("downloadmoreapps"));
    EXPECT_FALSE(kv().getBool("downloadBigBanner"));
    EXPECT_FALSE(kv().getBool("downloadComplete1gameName1"));
    // The pictures themselves did arrive.
    EXPECT_EQ(fileContent(h.dataDir() + "gameName1.jpg"), siteFile("pictures/banner-landscape.jpg"));

    // The next big-banner request (a banner layer opening) starts a batch with its own pair again.
    client.callForLinks();
    // Waits for the flag and not for a total, because the flag is what the first batch left unset.
    // The false flag is also why the feed is requested a second time.
    ASSERT_TRUE(waitFor([&] { return kv().getBool("downloadBigBanner"); }));
    EXPECT_EQ(server.hits("/mobileGameAd.xml"), 2);
    expectBannerStored();
}

TEST_F(FeedClient, FirstTwoFailedDownloadsOfTheProcessClearTheFeeds) {
    // Both banner pictures fail: the first failure of the process stands for the big banner, the
    // second for the more apps, whichever batch they belong to.
    kv().setString("rulesloadMoreAppResponce", "earlier feed");
    // The more-apps keys are seeded as if an earlier run had succeeded, so the checks below can
    // see them being cleared by a banner failure.
    kv().setBool("downloadmoreapps", true);
    // The two pictures fail in different ways: one address is on the running server, the other on
    // a port that refuses the connection.
    server.route("/mobileGameAd.xml",
                 {.body = "<name>A</name><name>B</name><portrait>" + server.url("/missing.jpg") +
                          "</portrait><landscape>" + bc::test::LocalHttpServer::refusedUrl("/l.jpg") +
                          "</landscape><link>https://store.plumvale.example/a</link>"});
    // The log is shared, so it is emptied first; the count of exactly 2 error lines must come from
    // this batch alone.
    bc::LogConfig::clearLines();
    Promotion::instance()->callForLinks();
    ASSERT_TRUE(waitForCompletions(2));
    settle();

    EXPECT_EQ(kv().getString("rulesloadBiggerBannerResponce"), "NULL");
    // The default of true makes a missing key fail the check: the flag has to be stored as false,
    // not merely be absent.
    EXPECT_FALSE(kv().getBool("downloadBigBanner", true));
    EXPECT_EQ(kv().getString("rulesloadMoreAppResponce"), "NULL");
    EXPECT_FALSE(kv().getBool("downloadmoreapps", true));
    const auto lines = bc::LogConfig::lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Error !!") != l.npos; }),
              2);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Set True False 0") != l.npos; }));
    EXPECT_FALSE(std::filesystem::exists(h.dataDir() + "gameName0.jpg"));
}

// Completion order is the point, so the delays set it: picture 0 fails at once, 1 to 9 arrive
// after about 0.5 s, and 10 fails after about 1.5 s. The failure in first place clears the banner
// keys; the one in eleventh place must leave the more-apps feed and its flag alone.
TEST_F(FeedClient, FirstFailedDownloadInTheMoreAppsBatchClearsTheBannerALaterOneNothing) {
    // Picture 0 is refused at once (not http); the others are held back so it finishes first, and
    // picture 10 fails last of all, as the eleventh completion of the process.
    std::vector<App> list = apps(11);
    list[0].image = "file:///etc/hostname";
    for (int i = 1; i < 10; ++i) {
        const std::string path = "/pictures/app" + std::to_string(i) + ".jpg";
        server.route(path, {.body = siteFile(path.substr(1)), .stallAfterHeadersSeconds = 0.5});
    }
    // The delay must stay clearly longer than the 0.5 s above, or this failure could come earlier
    // than eleventh and the test would no longer check a late one.
    server.route("/pictures/app10.jpg", {.body = "", .status = 404, .stallAfterHeadersSeconds = 1.5});
    server.route("/mobileGameAd2.xml", {.body = moreAppsFeed(list)});
    kv().setString("rulesloadBiggerBannerResponce", "earlier feed");
    kv().setBool("downloadBigBanner", true);

    Promotion::instance()->callforMoreApps();
    ASSERT_TRUE(waitForCompletions(11));
    settle();

    EXPECT_EQ(kv().getString("rulesloadBiggerBannerResponce"), "NULL");
    EXPECT_FALSE(kv().getBool("downloadBigBanner", true));
    EXPECT_EQ(kv().getString("rulesloadMoreAppResponce"), moreAppsFeed(list));
    EXPECT_TRUE(kv().getBool("downloadmoreapps"));  // the late failure changed nothing
    // The address was never fetched; nothing sits under its name or under the slot's name.
    EXPECT_FALSE(std::filesystem::exists(h.dataDir() + "moregameName0.jpg"));
    // The last part of the refused address would be the natural file name for a copy, so that name
    // is checked besides the slot's own.
    EXPECT_FALSE(std::filesystem::exists(h.dataDir() + "hostname"));
}

// Both requests are refused, and the store must stay completely empty: no feed text and no flag
// that a later call could take for a finished download.
TEST_F(FeedClient, NoNetworkChangesNothingAndAsksAgainNextTime) {
    Promotion::setServer(bc::test::LocalHttpServer::refusedUrl(""));
    bc::LogConfig::clearLines();
    Promotion::instance()->callforMoreApps();
    Promotion::instance()->callForLinks();
    EXPECT_DOUBLE_EQ(h.services().http->connectTimeout(), 4.0);
    // Nothing completes here, so the completion count cannot be waited on; the log line of the
    // last failed request is used instead.
    ASSERT_TRUE(waitFor([] {
        const auto lines = bc::LogConfig::lines();
        return std::find(lines.begin(), lines.end(), "p 2") != lines.end();
    }));
    settle();
    std::string written;
    for (const auto& [key, value] : kv().keys()) written += key + " ";
    EXPECT_EQ(written, "");
    const auto lines = bc::LogConfig::lines();
    // Order matters as well as presence. Other log lines are filtered out first, so unrelated
    // logging does not disturb the comparison.
    const std::vector<std::string> expected = {"11.1", "11.2", "11.4", "11.3", "p 1", "p 2"};
    std::vector<std::string> promotionLines;
    for (const std::string& line : lines)
        if (std::find(expected.begin(), expected.end(), line) != expected.end())
            promotionLines.push_back(line);
    EXPECT_EQ(promotionLines, expected);
}

TEST_F(FeedClient, NoServerAsksForNothing) {
    Promotion::setServer("");
    bc::LogConfig::clearLines();
    Promotion::instance()->callforMoreApps();
    Promotion::instance()->callForLinks();
    settle();
    const auto lines = bc::LogConfig::lines();
    // These are the lines the refused requests log in the previous test; their absence shows that
    // not even a failed answer came back.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "p 1") + std::count(lines.begin(), lines.end(), "p 2"), 0)
        << "no request was answered, not even with a failure";
    EXPECT_EQ(Promotion::instance()->completionCount(), 0);
    EXPECT_TRUE(kv().keys().empty());
}

TEST_F(FeedClient, OnlyTheElevenAppsTheLayerShowsAreStoredAndDownloaded) {
    std::vector<App> list = apps(14);
    // Apps 11 to 13 get picture addresses of their own, so a hit on one can only come from reading
    // past the eleventh app.
    for (int i = 11; i < 14; ++i) list[i].image = server.url("/pictures/extra" + std::to_string(i) + ".jpg");
    server.route("/mobileGameAd2.xml", {.body = moreAppsFeed(list)});
    Promotion::instance()->callforMoreApps();
    ASSERT_TRUE(waitForCompletions(11));
    settle();

    EXPECT_EQ(Promotion::instance()->completionCount(), 11);
    expectMoreAppsStored(11);
    for (int i = 11; i < 14; ++i) {
        EXPECT_FALSE(kv().contains("moregamelinkget" + std::to_string(i)));
        EXPECT_EQ(server.hits("/pictures/extra" + std::to_string(i) + ".jpg"), 0);
        EXPECT_FALSE(kv().contains("ImagePathmoregameName" + std::to_string(i) + ".jpg"));
        EXPECT_FALSE(kv().contains("downloadCompletemoregameName" + std::to_string(i)));
    }
}

// The 0.5 s stall keeps the first request unanswered when the second is made. Neither is dropped
// or merged: two feed hits and 2 x 11 = 22 completions, with the second batch overwriting the same
// keys and files.
TEST_F(FeedClient, RepeatedRequestWhileOneIsUnansweredStartsTwoBatches) {
    server.route("/mobileGameAd2.xml", {.body = moreAppsFeed(apps(11)), .stallAfterHeadersSeconds = 0.5});
    Promotion::instance()->callforMoreApps();
    Promotion::instance()->callforMoreApps();
    ASSERT_TRUE(waitForCompletions(22));
    settle();
    EXPECT_EQ(server.hits("/mobileGameAd2.xml"), 2);
    EXPECT_EQ(server.hits("/pictures/app0.jpg"), 2);
    EXPECT_EQ(Promotion::instance()->completionCount(), 22);
    EXPECT_TRUE(kv().getBool("downloadmoreapps"));
    expectMoreAppsStored(11);
}

// The lists in a feed may differ in length, and each slot must cope on its own. The totals are 2
// banner pictures, then 2 + 4 = 6, so the more-apps flag is set after 4 downloads when the feed
// holds only 4 pictures.
TEST_F(FeedClient, ShortFeedsNeverReadPastTheirLists) {
    // One name in the banner feed; three names, two links and four pictures in the more-apps feed.
    server.route("/mobileGameAd.xml",
                 {.body = "<name>Solo</name><portrait>" + server.url("/pictures/banner-portrait.jpg") +
                          "</portrait><landscape>" + server.url("/pictures/banner-landscape.jpg") +
                          "</landscape><link>https://store.plumvale.example/solo</link>"});
    std::vector<App> list = apps(3);
    list[2].link.clear();
    // Adds a picture with no name and no link, making the picture list longer than both others.
    list.push_back({"", server.url("/pictures/app3.jpg"), ""});
    server.route("/mobileGameAd2.xml", {.body = moreAppsFeed(list)});
    // Left over from a longer feed of an earlier run.
    kv().setString("ImagePathmoregameName7.jpg", h.dataDir() + "moregameName7.jpg");
    // Slot 3 has a picture but no link in the new feed; were this value left in place, a tap on
    // the new picture would open the old app.
    kv().setString("moregamelinkget3", storeLink(3));

    Promotion::instance()->callForLinks();
    ASSERT_TRUE(waitForCompletions(2));
    Promotion::instance()->callforMoreApps();
    ASSERT_TRUE(waitForCompletions(6));
    settle();

    EXPECT_EQ(kv().getString("gameName0"), "Solo");
    EXPECT_FALSE(kv().contains("gameName1"));
    EXPECT_TRUE(kv().getBool("downloadBigBanner"));
    EXPECT_EQ(kv().getString("moregamelinkget0"), storeLink(0));
    EXPECT_EQ(kv().getString("moregamelinkget1"), storeLink(1));
    // The default "unset" tells a key stored as empty from a key that is missing; here an empty
    // value must have been written.
    EXPECT_EQ(kv().getString("moregamelinkget2", "unset"), "");
    EXPECT_EQ(kv().getString("moregamelinkget3", "unset"), "");  // picture 3 has no app of its own
    EXPECT_FALSE(kv().contains("moregameName3"));
    EXPECT_EQ(Promotion::instance()->completionCount(), 6);
    EXPECT_TRUE(kv().getBool("downloadmoreapps"));
    EXPECT_EQ(fileContent(h.dataDir() + "moregameName3.jpg"), siteFile("pictures/app3.jpg"));
    // Slots without a picture get their path emptied, which also wipes the leftover path of slot
    // 7.
    for (int i = 4; i < 11; ++i)
        EXPECT_EQ(kv().getString("ImagePathmoregameName" + std::to_string(i) + ".jpg", "unset"), "");
}

// One server response and what must come of it. @SERVER@ in the route's body or in storedText is
// replaced by the server's address when the test runs.
struct ResponseCase {
    const char* what;
    bc::test::Route route;
    std::string storedText;  // "" : nothing stored
    bool downloads;
};

// GoogleTest finds this by argument lookup and prints the short description; otherwise it would
// fall back to dumping the struct's bytes.
void PrintTo(const ResponseCase& c, std::ostream* os) {
    *os << c.what;
}

// Derives from PromotionTest directly, since these cases check only the more-apps feed text, its
// flag and whether downloads began.
class ResponseChecks : public promotest::PromotionTest, public testing::WithParamInterface<ResponseCase> {};

TEST_P(ResponseChecks, OnlyASuccessfulNonEmptyBodyIsStored) {
    const ResponseCase& c = GetParam();
    // A copy, because the parameter is shared and const while the body has to be filled in.
    bc::test::Route route = c.route;
    size_t at;
    while ((at = route.body.find("@SERVER@")) != std::string::npos) route.body.replace(at, 8, server.url(""));
    server.route("/mobileGameAd2.xml", route);
    Promotion::instance()->callforMoreApps();
    // A hit shows that the request arrived, not that the answer was handled, so time is allowed
    // afterwards: longer when a picture download has to finish too.
    ASSERT_TRUE(waitFor([&] { return server.hits("/mobileGameAd2.xml") == 1; }));
    settle(c.downloads ? 1.0 : 0.3);

    // The stored text is the body as sent, so the expected text needs the same replacement.
    std::string expected = c.storedText;
    while ((at = expected.find("@SERVER@")) != std::string::npos) expected.replace(at, 8, server.url(""));
    EXPECT_EQ(kv().getString("rulesloadMoreAppResponce", ""), expected);
    EXPECT_EQ(Promotion::instance()->completionCount() > 0, c.downloads);
    EXPECT_EQ(kv().getBool("downloadmoreapps"), c.downloads);
}

using namespace std::string_literals;
// A minimal complete feed whose picture does download. The cases damage its delivery or add to it,
// so a rejected one fails for that reason and not for its content.
const std::string kOneApp =
    "<name>A</name><image>@SERVER@/pictures/app0.jpg</image><link>https://s.example/a</link>";

// The s suffix on the literals with a zero byte is essential: as plain C strings they would end at
// that byte, and the cases would send an ordinary feed. Text before the zero byte is kept, so app
// B is dropped, and a leading zero byte leaves nothing to store. The case without images is stored
// but starts no download, so its flag stays false.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResponseChecks,
    testing::Values(ResponseCase{"server error", {.body = kOneApp, .status = 500}, "", false},
                    ResponseCase{"empty body", {.body = ""}, "", false},
                    ResponseCase{"body cut half-way", {.body = kOneApp, .cutHalfway = true}, "", false},
                    ResponseCase{"no image elements",
                                 {.body = "<name>A</name><link>x</link>"},
                                 "<name>A</name><link>x</link>",
                                 false},
                    ResponseCase{
                        "a zero byte ends the text", {.body = kOneApp + "\0<name>B</name>"s}, kOneApp, true},
                    ResponseCase{"a zero byte first", {.body = "\0"s + kOneApp}, "", false}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores: "body cut half-way" becomes
        // body_cut_half_way. The cast is needed because isalnum is undefined for negative char
        // values.
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
            '_');
        return name;
    });

}  // namespace
