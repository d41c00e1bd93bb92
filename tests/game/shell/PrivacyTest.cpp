// The privacy popup: opened from the title's hidden button, closed by its cross, reported to the
// title through "privacyload".
#include "../GateSwitch.h"
#include "ShellHarness.h"
#include "engine/Layer.h"
#include "engine/WebView.h"
#include "screens/kelpoAppsPolicy.h"

namespace shelltest {
namespace {

using PrivacyTest = ShellTest;

const char kClick[] = "sounds/selection.mp3";

bc::WebView* findWebView(bc::Node* node) {
    if (!node) return nullptr;
    if (auto* view = dynamic_cast<bc::WebView*>(node)) return view;
    for (const auto& child : node->children())
        if (auto* view = findWebView(child.get())) return view;
    return nullptr;
}

TEST_F(PrivacyTest, CrossClosesThePopupAndTheTitleTakesTapsWithinTwoSeconds) {
    const gatetest::GateSwitch gateOff{false};
    launchToTitle();
    advanceTo(kTitleReady + 3.0);

    // The hidden button is a point-sized box at its position.
    tapNode("privacybtn");
    const double opened = h.now();
    EXPECT_FALSE(storeBool("privacyload", true));
    EXPECT_FALSE(storeBool("touchState", true));
    bc::WebView* view = findWebView(h.director().runningScene());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->url(), kelpoAppsPolicy::privacyAddress());
    EXPECT_EQ(view->url().rfind("https://", 0), 0u) << "the page is loaded over a secure address";
    EXPECT_TRUE(view->scalesPageToFit());
    EXPECT_EQ(view->contentSize(), bc::Size(800, 400));
    // Like a platform view, the page shows above the popup's panel and everything else.
    h.step();
    const auto& drawn = h.director().drawList().commands();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().globalZ, bc::kWebViewGlobalZ);

    // A tap beside the cross does nothing; the title stays blocked meanwhile.
    h.clearCalls();
    h.tap({60, 600});
    tapNode("playBtn");
    EXPECT_EQ(effectCount(kClick), 0);
    EXPECT_FALSE(storeBool("touchState", true));
    EXPECT_FALSE(storeBool("privacyload", true));

    advanceTo(opened + 1.0);
    tapNode("cross");
    EXPECT_TRUE(storeBool("privacyload"));
    EXPECT_EQ(findWebView(h.director().runningScene()), nullptr);
    EXPECT_FALSE(node("cross")->isVisible());

    advanceTo(opened + 2.0 + 2 * kFrame);
    EXPECT_TRUE(storeBool("touchState"));
    h.clearCalls();
    tapNode("playBtn");
    EXPECT_EQ(effectCount(kClick), 1);
    EXPECT_NE(stepUntilScreen("GamePlaySceneSelection", 2.0), -1);
}

TEST_F(PrivacyTest, NoWebViewWhenThePopupWasClosedBefore) {
    launchToTitle();
    h.store().setBool("privacyload", true);
    auto* host = dynamic_cast<bc::Layer*>(h.director().runningScene()->children().front().get());
    ASSERT_NE(host, nullptr);
    auto popup = kelpoAppsPolicy::createkelpoAppsPolicy(nullptr, host);
    ASSERT_NE(popup, nullptr);
    host->addChild(popup, 3);
    popup->showpolicyBg();
    EXPECT_EQ(findWebView(popup.get()), nullptr);
    EXPECT_EQ(popup->children().size(), 3u) << "panel, white and cross";

    h.step();
    h.tapNode("cross");
    EXPECT_TRUE(storeBool("privacyload"));
}

TEST_F(PrivacyTest, WebViewOpensItsPageWhenTappedInside) {
    launchToTitle();
    auto view = bc::WebView::create();
    view->loadURL("https://www.plumvale.example/privacy-mobile.html");
    view->setPosition(475.26f, 304.47f);
    view->setContentSize({800, 400});
    h.director().runningScene()->addChild(view, 50);
    h.step();

    h.tap({80, 110});  // just inside the bottom-left corner
    h.tap({60, 110});  // just outside
    auto opened = h.calls("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].argument, "https://www.plumvale.example/privacy-mobile.html");

    // The address bar shows the address: the frame draws far more than a bare panel.
    bc::DrawList list;
    view->visit(list);
    EXPECT_GT(list.vertexCount(), 6u * 200);
}

}  // namespace
}  // namespace shelltest
