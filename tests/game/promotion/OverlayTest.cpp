// The interstitial overlay on a host screen: its timing, its store keys and the host calls.
#include <gtest/gtest.h>

#include <optional>

#include "PromotionTestSupport.h"
#include "common/loadAd.h"
#include "engine/HostBridge.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

// Runs the interstitial overlay on a bare host layer that also inherits the ad code, and checks it
// against a timeline. Each case fills the store keys before loadInterAd; the test then steps the
// clock to 1.5, 2.1, 2.3 and 5.3 s and compares the progress bar, the store flags and the recorded
// host calls. The overlay is looked up among the host's children on every use, so its removal
// shows as null.
class OverlayHost : public bc::Layer, public loadAd {};

struct OverlayCase {
    const char* what;
    std::optional<int> useCase, show;  // none: the key is not in the store
    std::optional<double> showAt;      // when showAd(2) is called; none: never
    bool removed;                      // the overlay goes at 2.2 s
};

void PrintTo(const OverlayCase& c, std::ostream* os) {
    *os << c.what;
}

class Overlay : public promotest::PromotionTest, public testing::WithParamInterface<OverlayCase> {
  protected:
    bc::Sprite* overlay() {
        for (const auto& child : host->children())
            if (auto* s = dynamic_cast<bc::Sprite*>(child.get());
                s && s->picture() == "promotion/Adloading/bg.png")
                return s;
        return nullptr;
    }
    // Searches below the overlay, so it is null once the overlay has gone; dereference it only
    // while the overlay stands.
    bc::ProgressTimer* bar() {
        bc::Sprite* background = overlay();
        if (!background) return nullptr;
        for (const auto& child : background->children())
            if (auto* p = dynamic_cast<bc::ProgressTimer*>(child.get())) return p;
        return nullptr;
    }
    std::vector<bc::HostCall> adCalls(const std::string& method) {
        std::vector<bc::HostCall> out;
        for (const bc::HostCall& c : h.host()->calls())
            if (c.methodName == method && c.value == 2) out.push_back(c);
        return out;
    }
    std::shared_ptr<OverlayHost> host;
};

TEST_P(Overlay, LoadsShowsAndGoesOnTime) {
    const OverlayCase& c = GetParam();
    // A key is written only when the case sets it, so the "defaults" case runs on the code's own
    // fallbacks.
    if (c.useCase) kv().setInt("useCase", *c.useCase);
    if (c.show) kv().setInt("show", *c.show);
    auto scene = bc::Scene::create();
    host = std::make_shared<OverlayHost>();
    // Starts squashed, otherwise the check for scale 1 below would pass even if loadInterAd left
    // it alone.
    host->setScaleY(0.5f);
    scene->addChild(host);
    h.runScene(scene);
    host->loadInterAd(host.get(), nullptr);

    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->localZOrder(), 33);
    EXPECT_EQ(host->scaleY(), 1.0f);
    ASSERT_EQ(adCalls("loadAd").size(), 1u);
    EXPECT_EQ(adCalls("loadAd")[0].className, "com/plumvale/brightchores/HostActivity");
    EXPECT_DOUBLE_EQ(adCalls("loadAd")[0].time, 0);
    EXPECT_EQ(kv().getInt("load"), 1);
    EXPECT_TRUE(kv().getBool("isOnLoading"));
    EXPECT_FALSE(kv().getBool("BigBannerload", true));
    ASSERT_NE(bar(), nullptr);
    EXPECT_FLOAT_EQ(bar()->position().x, 480);
    EXPECT_NEAR(bar()->position().y, 102.4, 1e-3);

    h.advance(1.5);
    EXPECT_NEAR(bar()->percentage(), c.removed ? 50 : 0, 4);
    h.advance(0.6);  // 2.1 s
    if (c.removed) {
        EXPECT_FLOAT_EQ(bar()->percentage(), 100);
        EXPECT_FALSE(kv().getBool("isOnLoading", true));
        // Still down at 2.1 s although loading has ended; it is up by 2.3 s, once the overlay has
        // gone. The default of true makes an absent key fail.
        EXPECT_FALSE(kv().getBool("BigBannerload", true));
    }
    h.advance(0.2);  // 2.3 s
    EXPECT_EQ(overlay() == nullptr, c.removed);
    EXPECT_EQ(kv().getBool("BigBannerload"), c.removed);
    EXPECT_EQ(kv().getBool("isOnLoading"), !c.removed);

    h.advance(3.0);
    const auto shows = adCalls("showAd");
    if (c.showAt) {
        // By now 5.3 s have passed, beyond the latest expected call at 4.0 s, so a size of one
        // also rules out a repeat until then.
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_NEAR(shows[0].time, *c.showAt, 1.5 / 30);
    } else {
        EXPECT_TRUE(shows.empty());
        ASSERT_NE(bar(), nullptr);
        EXPECT_EQ(bar()->percentage(), 0);
    }
    EXPECT_TRUE(h.misses().empty()) << h.misses().front();
}

// Tests are named by index because the labels contain spaces, which gtest does not accept in
// names.
INSTANTIATE_TEST_SUITE_P(Cases, Overlay,
                         testing::Values(OverlayCase{"defaults", {}, {}, 2.0, true},
                                         OverlayCase{"use case 1", 1, {}, 2.0, true},
                                         OverlayCase{"show written 3", {}, 3, 4.0, true},
                                         OverlayCase{"use case 0", 0, {}, {}, false},
                                         OverlayCase{"use case 3", 3, 1, {}, false}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
