/*
 * Shows the privacy page in a popup over the title menu and reports its closing through a stored
 * flag. showpolicyBg puts the parent gate before the page, and both a refusal and a tap on the
 * cross end in closePolicy. That method sets kPrivacyLoadKey, which MainMenu polls while its own
 * input is locked, so a way out that skipped it would leave the title waiting.
 */
#include "screens/kelpoAppsPolicy.h"

#include "common/HitTest.h"
#include "common/ParentGate.h"
#include "common/Platform.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/WebView.h"
#include "screens/MainMenu.h"

std::shared_ptr<kelpoAppsPolicy> kelpoAppsPolicy::createkelpoAppsPolicy(bc::Menu* menu, bc::Layer* host) {
    return create(menu, host);
}

std::shared_ptr<kelpoAppsPolicy> kelpoAppsPolicy::create(bc::Menu* menu, bc::Layer* host) {
    auto popup = std::make_shared<kelpoAppsPolicy>();
    return popup->init(menu, host) ? popup : nullptr;
}

std::string kelpoAppsPolicy::privacyAddress() {
    return std::string(BC_PRIVACY_SERVER) + kPrivacyPagePath;
}

bool kelpoAppsPolicy::init(bc::Menu* menu, bc::Layer* host) {
    host_ = host;
    touchListener_ = bc::TouchListener::create();
    touchListener_->swallowTouches = true;
    // Listening starts here, yet taps do nothing until buildPolicy has made the cross.
    touchListener_->onBegan = [this](const bc::Touch& touch) { return onTouchBegan(touch); };
    gameDirector().events().addNodeListener(touchListener_, this);
    if (menu) {
        menu->setEnabled(false);
        menu->setVisible(false);
    }
    return true;
}

void kelpoAppsPolicy::showpolicyBg() {
    // The page goes out only past a grown-up; refused, the popup reports itself closed at once, as its
    // cross would, and the title takes taps again at its next look.
    if (gameStore().getBool(kPrivacyLoadKey, false)) {
        buildPolicy(false);
        return;
    }
    ParentGate::ask(this, [this] { buildPolicy(true); }, [this] { closePolicy(); });
}

void kelpoAppsPolicy::buildPolicy(bool withPage) {
    auto panel = bc::Sprite::create("privecypolicy/backPenal.png");
    panel->setPosition(480, 320);
    panel->setName("backPenal");
    backPanel_ = panel.get();
    addChild(panel, 4);

    auto white = bc::Sprite::create("privecypolicy/white.png");
    white->setPosition(480, 320);
    white->setName("white");
    white_ = white.get();
    addChild(white, 0);

    if (withPage) {
        auto view = bc::WebView::create();
        view->loadURL(privacyAddress());
        view->setPosition(475.26f, 304.47f);
        view->setContentSize({800, 400});
        view->setScalesPageToFit(true);
        view->setName("webView");
        webView_ = view.get();
        addChild(view, 0);
    }

    // Depth 8 keeps the cross in front of the panel (4) and of the white sheet and the page (both
    // 0).
    auto cross = bc::Sprite::create("privecypolicy/cross.png");
    cross->setPosition(926.2f, 45.63f);
    cross->setScale(0.72f);
    cross->setName("cross");
    cross_ = cross.get();
    addChild(cross, 8);
}

void kelpoAppsPolicy::onEntryTransitionFinished() {
    bc::Layer::onEntryTransitionFinished();
}

bool kelpoAppsPolicy::onTouchBegan(const bc::Touch& touch) {
    // Closing only hides the cross, so the visibility test keeps later taps on that spot from
    // closing again.
    if (!cross_ || !cross_->isVisible() || !hitsBox(cross_, touch.location)) return false;
    closePolicy();
    return false;
}

void kelpoAppsPolicy::closePolicy() {
    // After a refusal nothing has been built yet and the pointers are still null, hence the tests
    // below.
    gameStore().setBool(kPrivacyLoadKey, true);
    if (backPanel_) backPanel_->setVisible(false);
    // No web view exists when the popup was opened after an earlier close.
    if (webView_) {
        webView_->removeFromParent(true);
        // Cleared because the view has left the tree, so a second call does not touch it again.
        webView_ = nullptr;
    }
    if (cross_) cross_->setVisible(false);
    if (white_) white_->setVisible(false);
}
