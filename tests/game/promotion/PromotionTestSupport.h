// Shared pieces of the promotion tests: a harness whose feed client talks to a local server, feeds
// built around that server's address, and waiting for network answers on the fixed clock.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../GateSwitch.h"
#include "LocalHttpServer.h"
#include "app/BrightChoresApp.h"
#include "engine/FileUtils.h"
#include "engine/Harness.h"
#include "engine/KeyValueStore.h"
#include "engine/Services.h"
#include "promotion/Promotion.h"

namespace promotest {

inline std::string siteFile(const std::string& name) {
    std::ifstream in(std::string(BC_TEST_DATA "/promotion/site/") + name, std::ios::binary);
    std::ostringstream data;
    data << in.rdbuf();
    return data.str();
}

inline std::string fileContent(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream data;
    data << in.rdbuf();
    return data.str();
}

/// One app of a more-apps feed; an empty field leaves the element out.
struct App {
    std::string name, image, link;
};

inline std::string moreAppsFeed(const std::vector<App>& apps) {
    std::string feed = "<showAd>1</showAd>\n";
    for (const App& a : apps) {
        feed += "<app>";
        if (!a.name.empty()) feed += "<name>" + a.name + "</name>";
        if (!a.image.empty()) feed += "<image>" + a.image + "</image>";
        if (!a.link.empty()) feed += "<link>" + a.link + "</link>";
        feed += "</app>\n";
    }
    return feed;
}

inline std::string storeLink(int i) {
    return "https://store.plumvale.example/app/" + std::to_string(i);
}

/// A harness whose feed client uses `server`, with the site folder behind every unrouted path.
class PromotionTest : public testing::Test {
  protected:
    static bc::Harness::Options harnessOptions() {
        bc::Harness::Options options;
        options.assetRoot = BC_ASSET_DIR;  // the build's runtime assets
        return options;
    }

    PromotionTest() {
        // The game's search paths, as start-up appends them, so bare scene-file names are found.
        for (const char* folder : kSearchFolders) h.services().files->addSearchPath(folder);
        Promotion::resetInstance();
        Promotion::setServer(server.url(""));
        server.serveFolder(BC_TEST_DATA "/promotion/site");
    }
    ~PromotionTest() override { Promotion::setServer(BC_PROMO_SERVER); }

    /// n apps whose pictures are the site's fixture pictures (app0.jpg ... wrap around).
    std::vector<App> apps(int n) const {
        std::vector<App> list;
        for (int i = 0; i < n; ++i)
            list.push_back({"App " + std::to_string(i),
                            server.url("/pictures/app" + std::to_string(i % 11) + ".jpg"), storeLink(i)});
        return list;
    }
    std::string bannerFeed() const {
        return "<showAd>1</showAd><name>Sunny Farm</name><name>Sunny Farm HD</name>"
               "<portrait>" +
               server.url("/pictures/banner-portrait.jpg") +
               "</portrait>"
               "<landscape>" +
               server.url("/pictures/banner-landscape.jpg") +
               "</landscape>"
               "<link>https://store.plumvale.example/app/sunny-farm</link>";
    }

    /// Steps the fixed clock until `done` holds, for at most `realSeconds` of wall time (network
    /// answers arrive in real time). False on time-out.
    bool waitFor(const std::function<bool()>& done, double realSeconds = 15) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            h.step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    bool waitForCompletions(int count) {
        return waitFor([&] { return Promotion::instance()->completionCount() >= count; });
    }
    /// Keeps stepping for a while so that anything still on its way has arrived.
    void settle(double realSeconds = 0.3) {
        waitFor([] { return false; }, realSeconds);
    }

    bc::KeyValueStore& kv() { return h.store(); }

    /// Serves both feeds (11 apps, the site's pictures) and lets the client fetch everything.
    void downloadBothFeeds() {
        server.route("/mobileGameAd.xml", {.body = bannerFeed()});
        server.route("/mobileGameAd2.xml", {.body = moreAppsFeed(apps(11))});
        Promotion::instance()->callForLinks();
        ASSERT_TRUE(waitForCompletions(2));
        Promotion::instance()->callforMoreApps();
        ASSERT_TRUE(waitForCompletions(13));
        settle(0.1);
    }

    // The layers' links go out at once here; the gate in front of them has its own scenarios.
    gatetest::GateSwitch gateOff{false};
    // The server outlives the harness: the engine's network workers stop before it does.
    bc::test::LocalHttpServer server;
    bc::Harness h{harnessOptions()};
};

}  // namespace promotest
