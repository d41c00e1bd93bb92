#include "promotion/exitMenu.h"

#include "common/HitTest.h"
#include "common/Music.h"
#include "common/ParentGate.h"
#include "common/PausedTimeline.h"
#include "common/Platform.h"
#include "common/loadAd.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/SceneReader.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"
#include "promotion/BigBannerPromotion.h"
#include "promotion/CentredSceneFile.h"
#include "promotion/GamePlay.h"

namespace {
constexpr double kTouchBackAfterCloseSeconds = 1.5;
constexpr double kVisibleClearedAgainSeconds = 0.1;
constexpr double kGuardSeconds = 1.0;
}  // namespace

std::shared_ptr<exitMenu> exitMenu::createExitMenu(bc::Menu* menu, bc::Layer* host) {
    return create(menu, host);
}

std::shared_ptr<exitMenu> exitMenu::create(bc::Menu* menu, bc::Layer* host) {
    auto popup = std::make_shared<exitMenu>();
    if (!popup->init(menu, host)) return nullptr;
    return popup;
}

exitMenu::~exitMenu() {
    // The key listener has a fixed priority, so it is not dropped with the node: without this a
    // popup whose host is gone would still answer the back key.
    if (keyListener && keyListener->isRegistered() && keyDispatcher)
        keyDispatcher->removeListener(keyListener.get());
}

bool exitMenu::init(bc::Menu* menu, bc::Layer* host) {
    bc::log("EM 1");
    hostLayer = host;
    hostMenu = menu;
    bc::log("EM 2");
    bc::log("EM 3");

    bc::KeyValueStore& store = gameStore();
    onMainScreen = store.getBool(kIsOnMainKey, false);
    const bool onLoading = store.getBool(kIsOnLoadingKey, false);
    bc::log("EM 4");
    const bool exitImageDone = store.getBool(kDownloadExitImageCompleteKey, false);
    bc::log("EM 5");

    touchListener = bc::TouchListener::create();
    touchListener->swallowTouches = true;
    touchListener->onBegan = [this](const bc::Touch& touch) { return onTouchBegan(touch); };
    gameDirector().events().addNodeListener(touchListener, this);
    bc::log("EM 6");
    if (onMainScreen || onLoading) bc::log("EM 7");
    bc::log("EM 8");

    touchGuard = true;
    bc::log("EM 9");
    bc::runOn(this, bc::steps().wait(kGuardSeconds).then([this] { touchGuard = false; }));
    bc::log("EM 10");
    bc::log("EM 11");

    if (!exitImageDone) {
        bc::log("EM 13");
        loadDefault();
        bc::log("EM 14");
    } else {
        bc::log("EM 12");
    }
    return true;
}

void exitMenu::loadDefault() {
    if (!onMainScreen) gameStore().setBool(kTouchStateKey, true);
    bc::log("EM 50");
    popupShown = false;
    touchGuard = false;

    keyListener = bc::KeyListener::create();
    keyListener->onReleased = [this](bc::KeyCode key) { onKeyReleased(key); };
    keyDispatcher = &gameDirector().events();
    keyDispatcher->addFixedListener(keyListener, kExitKeyPriority);
    bc::log("EM 51");

    dimmer = addCentredSceneFile(*this, kDimmerSceneFile, 2.0f);
    dimmer->setVisible(false);
    bc::log("EM 52");

    exitRoot = addCentredSceneFile(*this, kExitMenuSceneFile, 2.0f);
    bc::log("EM 53");

    exitTimeline = pausedTimeline(kExitMenuSceneFile, exitRoot);
    bc::log("EM 54");

    textPanel = bc::sceneChild(exitRoot, "text");
    yesButton = textPanel ? bc::sceneChild(textPanel, "yes") : nullptr;
    noButton = textPanel ? bc::sceneChild(textPanel, "no") : nullptr;
    bc::log("EM 55");
}

void exitMenu::onKeyReleased(bc::KeyCode key) {
    if (key != bc::KeyCode::Back) return;
    // Over a grown-ups' gate the back key closes the gate, and only that.
    if (ParentGate* gate = ParentGate::openOn(gameDirector().runningScene())) {
        gate->dismiss();
        return;
    }
    if (popupShown) {
        close(true);
    } else if (waitingForPromotionLayer) {
        waitingForPromotionLayer = false;  // a second press takes the first one back
    } else if (promotionLayerShowing()) {
        // The promotion layers draw above the popup: opened now, its buttons would answer under a
        // banner the child is looking at. The question waits until the layer has closed.
        waitingForPromotionLayer = true;
        openOnceNoPromotionLayerShows();
    } else {
        open();
    }
}

bool exitMenu::promotionLayerShowing() const {
    if (!hostLayer) return false;
    for (const auto& child : hostLayer->children()) {
        if (auto* banner = dynamic_cast<const BigBannerPromotion*>(child.get()); banner && banner->isShown())
            return true;
        if (auto* panel = dynamic_cast<const GamePlay*>(child.get()); panel && panel->isShown()) return true;
    }
    return false;
}

void exitMenu::openOnceNoPromotionLayerShows() {
    bc::runOn(this, bc::steps().wait(gameDirector().animationInterval()).then([this] {
        if (!waitingForPromotionLayer || popupShown) return;
        if (promotionLayerShowing()) return openOnceNoPromotionLayerShows();
        waitingForPromotionLayer = false;
        open();
    }));
}

void exitMenu::open() {
    popupShown = true;
    if (hostLayer) hostLayer->setScaleY(1.0f);
    gameStore().setBool(kTouchStateKey, false);
    if (exitTimeline) exitTimeline->play("exitIn", false);
    if (dimmer) dimmer->setVisible(true);
    gameStore().setBool(kExitVisibleKey, true);
    if (hostMenu) hostMenu->setEnabled(false);
}

void exitMenu::close(bool clearVisibleNow) {
    popupShown = false;
    bc::runOn(this, bc::steps().wait(kTouchBackAfterCloseSeconds).then([] {
        gameStore().setBool(kTouchStateKey, true);
    }));
    if (exitTimeline) exitTimeline->play("exitOut", false);
    if (dimmer) dimmer->setVisible(false);
    if (clearVisibleNow) gameStore().setBool(kExitVisibleKey, false);
    bc::runOn(this, bc::steps().wait(kVisibleClearedAgainSeconds).then([] {
        gameStore().setBool(kExitVisibleKey, false);
    }));
    if (hostMenu) hostMenu->setEnabled(true);
}

bool exitMenu::panelCovers(bc::Vec2 world) const {
    if (!textPanel || !gameStore().getBool(kExitVisibleKey, false)) return false;
    for (const auto& part : textPanel->children())
        if (hitsBox(part.get(), world)) return true;
    return false;
}

bool exitPanelCovers(const bc::Node* host, bc::Vec2 world) {
    if (!host) return false;
    for (const auto& child : host->children())
        if (auto* popup = dynamic_cast<const exitMenu*>(child.get()); popup && popup->panelCovers(world))
            return true;
    return false;
}

bool exitMenu::onTouchBegan(const bc::Touch& touch) {
    // Under a promotion layer (one opened over the popup, say from the title's more-fun button) the
    // buttons cannot be seen, so they do not answer.
    if (touchGuard || !textPanel || promotionLayerShowing()) return false;
    const bc::Vec2 point = textPanel->convertToNodeSpace(touch.location);
    // Both tests run whether or not the popup is open: the scene file keeps the panel out of reach
    // while it is closed.
    if (noButton && noButton->boundingBox().containsPoint(point)) close(false);
    if (yesButton && yesButton->boundingBox().containsPoint(point)) {
        gameStore().setBool(kExitVisibleKey, false);
        bc::Director& director = gameDirector();
        bc::Services* services = director.services();
        director.end();
        if (services && services->process) services->process->exit(0);
    }
    // Never claimed: the touch goes on to the host, which decides by "touchState".
    return false;
}
