// The desktop web view: a framed panel with the page address that hands the address to the link
// opener when tapped, and stops doing so once removed.
#include "RenderFixture.h"
#include "engine/EventDispatcher.h"
#include "engine/LinkOpener.h"
#include "engine/Services.h"
#include "engine/WebView.h"

namespace bc::test {
namespace {

constexpr Rgba kAddressInk{40, 60, 110, 255};

class WebViewTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        auto recorder = std::make_unique<RecordingLinkOpener>();
        links = recorder.get();
        services.links = std::move(recorder);
        director.setServices(&services);
        view = WebView::create();
        view->setPosition(480, 320);
        view->setContentSize({800, 400});  // design box x 80..880, y 120..520
        scene->addChild(view);
        director.tick();
    }
    void TearDown() override {
        director.setServices(nullptr);
        RenderTest::TearDown();
    }
    void tap(Vec2 point) {
        director.events().touchBegan(0, point);
        director.events().touchEnded(0, point);
    }

    Services services;
    RecordingLinkOpener* links = nullptr;
    std::shared_ptr<WebView> view;
};

TEST_F(WebViewTest, ATapInsideOpensTheAddressThroughTheLinkOpenerUntilTheViewIsRemoved) {
    view->loadURL("https://www.plumvale.example/privacy-mobile.html");
    tap({85, 125});  // just inside a corner
    tap({75, 125});  // just outside
    ASSERT_EQ(links->calls().size(), 1u);
    EXPECT_EQ(links->calls()[0].address, "https://www.plumvale.example/privacy-mobile.html");
    EXPECT_TRUE(links->calls()[0].accepted);

    // A page address is only handed over when the opener accepts it.
    view->loadURL("javascript:alert(1)");
    tap({480, 320});
    ASSERT_EQ(links->calls().size(), 2u);
    EXPECT_FALSE(links->calls()[1].accepted);

    view->removeFromParent();
    director.tick();
    tap({480, 320});
    EXPECT_EQ(links->calls().size(), 2u);
}

TEST_F(WebViewTest, TheAddressIsDrawnInsideTheFrameWhateverItsLength) {
    const std::vector<std::string> addresses = {"https://a.example/",
                                                "https://www.plumvale.example/" + std::string(300, 'w')};
    for (const auto& address : addresses) {
        SCOPED_TRACE(address.size());
        view->loadURL(address);
        PixelBox ink = boxOf(frame(), kAddressInk, 2);
        ASSERT_FALSE(ink.empty()) << "no address drawn";
        EXPECT_GE(ink.minX, 80);
        EXPECT_LE(ink.maxX, 880);
        EXPECT_GE(ink.minY, row(520));  // in the address bar along the top edge
        EXPECT_LE(ink.maxY, row(520 - 40));
    }
}

}  // namespace
}  // namespace bc::test
