// The whole game against a local promotion server: the start-up requests fetch both feeds, the title's
// gift button shows the downloaded pictures, and the selection screen's banner shows its picture.
#include <gtest/gtest.h>

#include "PromotionTestSupport.h"
#include "app/BrightChoresApp.h"
#include "engine/LinkOpener.h"
#include "engine/Sprite.h"

namespace {

using promotest::storeLink;

class GameFlow : public promotest::PromotionTest {
  protected:
    bool showsDownload(const std::string& name) {
        auto* sprite = dynamic_cast<bc::Sprite*>(h.find(name));
        return sprite && sprite->texture() && sprite->picture().empty();
    }
    std::vector<std::string> opened() {
        std::vector<std::string> addresses;
        for (const bc::LinkCall& c : h.links()->calls()) addresses.push_back(c.address);
        return addresses;
    }
};

TEST_F(GameFlow, StartUpFetchesBothFeedsAndTheLayersShowThem) {
    server.route("/mobileGameAd.xml", {.body = bannerFeed()});
    server.route("/mobileGameAd2.xml", {.body = promotest::moreAppsFeed(apps(11))});
    ASSERT_TRUE(h.launch(BrightChoresApp::make()));
    ASSERT_TRUE(waitForCompletions(13));

    // The title, with its buttons in: the gift button opens the more-apps panel.
    ASSERT_TRUE(waitFor([&] { return h.screen() == "MainMenu" && h.now() > 7.0; }));
    // When the banner batch started last, its pair took the more-apps downloads; the title's own
    // request on its first visit then fetches the feed again.
    ASSERT_TRUE(waitFor([&] { return kv().getBool("downloadmoreapps"); }));
    ASSERT_TRUE(h.tapNode("moreFun"));
    h.advance(1.0);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(showsDownload("exitAd_" + std::to_string(i))) << i;
    ASSERT_TRUE(h.tapNode("exitAd_2"));
    h.step(1);
    EXPECT_EQ(opened(), std::vector<std::string>{storeLink(2)});
    ASSERT_TRUE(h.tapNode("crossbtn"));
    EXPECT_TRUE(kv().getBool("MoreAppClick"));

    // When the more-apps batch started last, its pair took the banner's downloads too and the banner
    // flag is still false; the next big-banner request (as a banner layer makes it) fetches it.
    if (!kv().getBool("downloadBigBanner")) {
        Promotion::instance()->callForLinks();
        ASSERT_TRUE(waitFor([&] { return kv().getBool("downloadBigBanner"); }));
    }

    // Play: the selection screen lays the big banner over itself, with the downloaded picture.
    h.advance(2.5);
    ASSERT_TRUE(h.tapNode("playBtn"));
    ASSERT_TRUE(waitFor([&] { return h.screen() == "GamePlaySceneSelection"; }));
    h.advance(3.0);
    ASSERT_NE(h.find("white"), nullptr);
    EXPECT_TRUE(showsDownload("white"));
    ASSERT_TRUE(h.tapNode("cross"));
    EXPECT_TRUE(kv().getBool("BigBannerCross"));
}

}  // namespace
