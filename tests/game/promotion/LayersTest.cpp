// The more-apps layer and the big-banner layer over a host screen, driven by node names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PromotionTestSupport.h"
#include "engine/Audio.h"
#include "engine/HostBridge.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/LinkOpener.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneReader.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "promotion/BigBannerPromotion.h"
#include "promotion/DownloadedPicture.h"
#include "promotion/GamePlay.h"
#include "promotion/exitMenu.h"

namespace {

using promotest::storeLink;

std::string slotPlaceholder(int i) {
    return "promotion/more/slot" + std::to_string(i) + ".png";
}
constexpr const char kBannerPlaceholder[] = "promotion/banner/white.png";

class PromotionLayers : public promotest::PromotionTest {
  protected:
    /// Runs a host screen and lays `layer` over it at z-order 31, as the screens do.
    template <class LayerType>
    LayerType* open(double settleSeconds = 1.0) {
        auto scene = bc::Scene::create();
        auto host = bc::Layer::create();
        host->setName("host");
        scene->addChild(host);
        h.runScene(scene);
        h.step(1);
        auto layer = LayerType::scene(1, 2);
        LayerType* raw = layer.get();
        host->addChild(layer, 31);
        h.advance(settleSeconds);  // by default the opening animation has brought everything in
        return raw;
    }
    /// The node's box lies within the screen (pages and closed panels move or shrink nodes away).
    bool onScreen(const std::string& name) {
        bc::Node* node = h.find(name);
        if (!node || !node->isVisibleInTree()) return false;
        const bc::Rect box = node->worldBoundingBox();
        return box.size.width > 0 && box.minX() >= 0 && box.minX() + box.size.width <= 960 &&
               box.minY() >= 0 && box.minY() + box.size.height <= 640;
    }
    bc::Sprite* sprite(const std::string& name) { return dynamic_cast<bc::Sprite*>(h.find(name)); }
    std::vector<std::string> hostCalls() {
        std::vector<std::string> calls;
        for (const bc::HostCall& c : h.host()->calls())
            calls.push_back(c.methodName + " " + std::to_string(c.value));
        return calls;
    }
    std::vector<bc::LinkCall> links() { return h.links()->calls(); }
    // Shows a downloaded picture: a texture that was set as a texture, not by the scene file's name.
    static bool showsDownload(const bc::Sprite* s) { return s && s->texture() && s->picture().empty(); }
};

// --- more apps ---

TEST_F(PromotionLayers, MoreAppsWithoutPicturesAsksForTheFeedAndKeepsPlaceholders) {
    server.route("/mobileGameAd2.xml", {.body = "", .status = 404});
    GamePlay* panel = open<GamePlay>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(waitFor([&] { return server.hits("/mobileGameAd2.xml") == 1; }));

    EXPECT_TRUE(kv().getBool("hidetestbaanner"));
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"hideAd 1"});
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(sprite("exitAd_" + std::to_string(i))->picture(), slotPlaceholder(i)) << i;
    kv().setString("moregamelinkget3", storeLink(3));
    ASSERT_TRUE(h.tapNode("exitAd_3"));
    h.step(1);
    EXPECT_TRUE(links().empty());
    EXPECT_TRUE(h.misses().empty()) << h.misses().front();
}

TEST_F(PromotionLayers, MoreAppsWithPicturesShowsThemAndOpensTheirLinks) {
    downloadBothFeeds();
    // Slot 5's picture never arrived, slot 6's does not decode: both keep their placeholders.
    std::filesystem::remove(h.dataDir() + "moregameName5.jpg");
    std::ofstream(h.dataDir() + "moregameName6.jpg") << "not a picture";
    kv().setString("moregamelinkget3", "");
    kv().setString("moregamelinkget9", "");
    const int feedRequests = server.hits("/mobileGameAd2.xml");

    open<GamePlay>();
    settle(0.2);
    EXPECT_EQ(server.hits("/mobileGameAd2.xml"), feedRequests);
    for (int i = 0; i < 11; ++i) {
        bc::Sprite* slot = sprite("exitAd_" + std::to_string(i));
        EXPECT_EQ(showsDownload(slot), i != 5 && i != 6) << i;
        EXPECT_EQ(slot->contentSize(), (bc::Size{220, 150})) << i;
    }
    EXPECT_EQ(sprite("exitAd_5")->picture(), slotPlaceholder(5));
    EXPECT_EQ(sprite("exitAd_6")->picture(), slotPlaceholder(6));
    // What the network left behind is not a missing asset of the game.
    EXPECT_TRUE(h.misses().empty()) << h.misses().front();

    kv().setString("moregamelinkget1", "file:///etc/passwd");  // a feed's link is outside input
    h.tapNode("exitAd_0");
    h.tapNode("exitAd_3");  // empty link: handed over, refused by the opener
    h.tapNode("exitAd_1");
    h.step(1);
    ASSERT_EQ(links().size(), 3u);
    EXPECT_EQ(links()[0].address, storeLink(0));
    EXPECT_TRUE(links()[0].accepted);
    EXPECT_EQ(links()[1].address, "");
    EXPECT_FALSE(links()[1].accepted);
    EXPECT_FALSE(links()[2].accepted);

    // Slot 9 is on the second page; its empty link is not handed over at all.
    h.tapNode("nextbtn");
    h.advance(1.0);
    ASSERT_TRUE(onScreen("exitAd_9"));
    ASSERT_FALSE(onScreen("exitAd_0"));
    h.tapNode("exitAd_9");
    h.tapNode("exitAd_8");
    h.step(1);
    ASSERT_EQ(links().size(), 4u);
    EXPECT_EQ(links()[3].address, storeLink(8));
    h.tapNode("backbtn");
    h.advance(1.0);
    EXPECT_TRUE(onScreen("exitAd_0"));
    EXPECT_FALSE(onScreen("exitAd_9"));
}

TEST_F(PromotionLayers, DownloadedPicturesAreBoundedAndDecodedAfterTheFrameThatOpensTheLayer) {
    downloadBothFeeds();
    // A valid picture claiming more pixels a side than any slot could show (a bomb claims thousands).
    ASSERT_TRUE(bc::savePng(bc::Image::filled(kMaxDownloadedPictureSide + 1, 2, {9, 9, 9, 255}),
                            h.dataDir() + "moregameName2.jpg"));
    ASSERT_TRUE(bc::savePng(bc::Image::filled(kMaxDownloadedPictureSide, 2, {9, 9, 9, 255}),
                            h.dataDir() + "moregameName3.jpg"));
    open<GamePlay>(0);
    EXPECT_FALSE(showsDownload(sprite("exitAd_0"))) << "decoded in the frame that built the layer";
    h.advance(1.0);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(showsDownload(sprite("exitAd_" + std::to_string(i))), i != 2) << i;
    EXPECT_EQ(sprite("exitAd_2")->picture(), slotPlaceholder(2));
    EXPECT_EQ(sprite("exitAd_3")->contentSize(), (bc::Size{220, 150}));
    // Decoded once, for its slot: not a second time into the texture cache.
    EXPECT_EQ(bc::TextureCache::current().cached(h.dataDir() + "moregameName0.jpg"), nullptr);
    EXPECT_TRUE(h.misses().empty()) << h.misses().front();
}

TEST_F(PromotionLayers, MoreAppsCloseButtonReportsAndReturnsTheInputAfterHalfASecond) {
    kv().setBool("touchState", false);
    kv().setBool("MoreAppClick", false);
    open<GamePlay>();
    h.host()->clearCalls();

    h.tapNode("crossbtn");
    EXPECT_TRUE(kv().getBool("MoreAppClick"));
    EXPECT_FALSE(kv().getBool("hidetestbaanner", true));
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"loadAd 1", "showAd 1"}));
    h.advance(0.4);
    EXPECT_FALSE(kv().getBool("touchState", true));
    h.advance(0.2);
    EXPECT_TRUE(kv().getBool("touchState", false));
    // The closing animation hid the panel; the layer stays attached.
    h.advance(1.0);
    EXPECT_FALSE(onScreen("exitAd_0"));
    EXPECT_FALSE(onScreen("crossbtn"));
    EXPECT_NE(h.find("exitAd_0"), nullptr);  // the layer stays attached
}

// --- big banner ---

TEST_F(PromotionLayers, BannerWithoutPictureAsksForTheFeedAndOpensNothing) {
    server.route("/mobileGameAd.xml", {.body = "", .status = 503});
    kv().setString("BiggBannerlinkget0", "https://store.plumvale.example/app/old");
    open<BigBannerPromotion>();
    ASSERT_TRUE(waitFor([&] { return server.hits("/mobileGameAd.xml") == 1; }));

    EXPECT_FALSE(kv().getBool("BigBannerCross", true));
    EXPECT_EQ(sprite("white")->picture(), kBannerPlaceholder);
    h.audio()->clearCalls();
    h.tapNode("white");
    h.tap({20, 20});  // nowhere in particular: still the click
    h.step(1);
    EXPECT_TRUE(links().empty());
    int clicks = 0;
    for (const bc::AudioCall& c : h.audio()->calls())
        if (c.what == "effect" && c.file == "sounds/selection.mp3" && !c.loop) ++clicks;
    EXPECT_EQ(clicks, 2);
}

TEST_F(PromotionLayers, BannerWithPictureOpensItsLinkUnlessTheExitPopupShows) {
    downloadBothFeeds();
    open<BigBannerPromotion>();
    settle(0.2);
    EXPECT_EQ(server.hits("/mobileGameAd.xml"), 1);
    EXPECT_TRUE(showsDownload(sprite("white")));

    kv().setBool("exitVisible", true);
    h.tapNode("white");
    h.step(1);
    EXPECT_TRUE(links().empty());

    kv().setBool("exitVisible", false);
    h.tapNode("white");
    h.step(1);
    ASSERT_EQ(links().size(), 1u);
    EXPECT_EQ(links()[0].address, "https://store.plumvale.example/app/sunny-farm");
}

TEST_F(PromotionLayers, BannerKeepsItsPlaceholderWhenTheLandscapePictureIsMissing) {
    downloadBothFeeds();
    std::filesystem::remove(h.dataDir() + "gameName1.jpg");
    open<BigBannerPromotion>();
    EXPECT_EQ(sprite("white")->picture(), kBannerPlaceholder);
    EXPECT_TRUE(h.misses().empty()) << h.misses().front();
}

TEST_F(PromotionLayers, BannerCloseButtonSitsLowerAndReturnsTheInputAfterHalfASecond) {
    open<BigBannerPromotion>();
    float fileY = -1;
    for (const bc::SceneNodeDesc& child :
         bc::SceneReader::current().load("promotion/BigBannerland.csb")->root.children)
        if (child.name == "cross") fileY = child.y.value_or(0);
    ASSERT_GT(fileY, 0);
    EXPECT_FLOAT_EQ(h.find("cross")->position().y, fileY - 90);
    kv().setBool("touchState", false);
    h.host()->clearCalls();

    h.tapNode("cross");
    EXPECT_TRUE(kv().getBool("BigBannerCross"));
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"loadAd 1", "showAd 1"}));
    h.advance(0.4);
    EXPECT_FALSE(kv().getBool("touchState", true));
    h.advance(0.2);
    EXPECT_TRUE(kv().getBool("touchState", false));
    h.advance(1.0);
    EXPECT_FALSE(onScreen("white"));
}

}  // namespace
