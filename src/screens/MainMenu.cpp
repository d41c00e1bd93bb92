// Sections: creation, entry and intro, touches, wait loops.
#include "screens/MainMenu.h"

#include <string>

#include "common/ClosePoll.h"
#include "common/HitTest.h"
#include "common/ParentGate.h"
#include "common/PausedTimeline.h"
#include "common/Platform.h"
#include "common/Root.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SceneReader.h"
#include "engine/Sprite.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"
#include "promotion/GamePlay.h"
#include "promotion/Promotion.h"
#include "promotion/exitMenu.h"
#include "screens/GamePlaySceneSelection.h"
#include "screens/kelpoAppsPolicy.h"

namespace {

const char kSelectionSound[] = "sounds/selection.mp3";

}  // namespace

// --- creation ---

std::shared_ptr<bc::Scene> MainMenu::createScene() {
    auto scene = bc::Scene::create();
    // When the layer cannot be made, the scene is still returned, just without a menu in it.
    if (auto layer = MainMenu::create()) scene->addChild(layer);
    return scene;
}

std::shared_ptr<MainMenu> MainMenu::create() {
    auto layer = std::make_shared<MainMenu>();
    return layer->init() ? layer : nullptr;
}

bool MainMenu::init() {
    // Has to run before the first sprite or scene file is loaded below, so that it drops the
    // textures of earlier screens and not this menu's own.
    gameDirector().removeAllTextures();

    bc::KeyValueStore& store = gameStore();
    // The key is set together with the first request, so later visits to the title in the same run
    // skip it.
    if (!store.getBool(kDDoneKey, false)) {
        store.setBool(kDDoneKey, true);
        Promotion::instance()->callforMoreApps();
    }
    Root::getInstance()->showAds(kPromotionAdKind);

    listenForAcceleration();
    touchListener_ = listenForTouches(true);

    // Anchored by its top left corner at (0, 640), so it extends right and down from there. Depth
    // 20 places it above the menu scene (0), the rate panel (2) and the trail (6).
    auto black = bc::Sprite::create("black.png");
    black->setAnchorPoint({0, 1});
    black->setScale(1);
    black->setPosition(0, 640);
    addChild(black, 20);

    privacyActive = moreFunActive = playActive = true;
    inputBlocked = titleTappable = false;
    store.setBool(kInternetOffKey, false);

    // Only created here; the shared pointer keeps it alive until onEnter puts it into the tree.
    trail_ = bc::ParticleSystem::create(kTrailParticleFile);

    auto root = bc::SceneReader::createNode("mainMenu.csb");
    root_ = root.get();
    addChild(root, 0);
    rootTimeline_ = pausedTimeline("mainMenu.csb", root_);

    // Nothing shows the privacy button again; at scale 0 its box is a point at its position.
    privacyButton_ = bc::sceneChild(root_, "privacybtn");
    if (privacyButton_) {
        privacyButton_->setVisible(false);
        privacyButton_->setScale(0);
        privacyButton_->setOpacity(0);
    }

    playButton_ = bc::sceneChild(root_, "playBtn");
    moreFunButton_ = bc::sceneChild(root_, "moreFun");
    butterflies_ = {bc::sceneChild(root_, "Butterfly0"), bc::sceneChild(root_, "Butterfly1")};
    moreFunTimeline_ = pausedTimeline("MainmoreFun.csb", moreFunButton_);
    playTimeline_ = pausedTimeline("MainplayBtn.csb", playButton_);
    for (bc::Node* butterfly : butterflies_) playAnimation(butterfly, 101, "butterfly1/", 0.1f, -1, false);

    // Each character gets two timelines from the same file, so that the "Breathing" loop started
    // here and the "MainAni" loop started after the entry transition are driven by separate
    // objects.
    for (int i = 0; i < 2; ++i) {
        std::string file = "MainCh" + std::to_string(i) + ".csb";
        characters_[i] = bc::sceneChild(root_, "Ch" + std::to_string(i));
        breathingTimelines_[i] = pausedTimeline(file.c_str(), characters_[i]);
        actingTimelines_[i] = pausedTimeline(file.c_str(), characters_[i]);
        breathingTimelines_[i]->play("Breathing", true);
    }

    title_ = bc::sceneChild(root_, "title");
    titleTimeline_ = pausedTimeline("Maintitle.csb", title_);
    rateButton_ = bc::sceneChild(root_, "rateusbtn");

    auto rate = bc::SceneReader::createNode("rateusland.csb");
    rate->setPosition(480, 320);
    rate->setAnchorPoint({0.5f, 0.5f});
    rate->setName("rateusland");
    ratePanel_ = rate.get();
    addChild(rate, 2);
    rateTimeline_ = pausedTimeline("rateusland.csb", ratePanel_);
    rateYes_ = bc::sceneChild(ratePanel_, "yes");
    rateNo_ = bc::sceneChild(ratePanel_, "no");

    rateYesActive = rateNoActive = true;
    return true;
}

// --- entry and intro ---

void MainMenu::onEnter() {
    bc::Layer::onEnter();
    playbackGroundMusic("bg.mp3");
    addSoundButton(480, 50, this);

    // The parent test keeps a repeated onEnter from adding the same system twice. It is stopped at
    // once, so the trail stays off until a touch resets it.
    if (trail_ && !trail_->parent()) {
        trail_->setPosition(480, 320);
        addChild(trail_, 6);
        trail_->stopSystem();
    }

    if (auto popup = exitMenu::createExitMenu(nullptr, this)) {
        popup->setGlobalZOrder(10);
        exitPopup_ = popup.get();
        addChild(popup, 30);
    }
}

void MainMenu::onEntryTransitionFinished() {
    bc::Layer::onEntryTransitionFinished();
    for (auto& acting : actingTimelines_) acting->play("MainAni", true);
    inputBlocked = false;
    // Counted from the end of the transition, the welcome sound comes at 0.5 s, the entrance
    // animations at 0.9 s and the idle loops at 2.9 s. Only then does the title take taps, while
    // the buttons already answer during the intro.
    bc::runOn(this, bc::steps()
                        .wait(0.5)
                        .then([this] { playEffect("sounds/welcome.mp3"); })
                        .wait(0.4)
                        .then([this] {
                            moreFunTimeline_->play("inComing", false);
                            titleTimeline_->play("inComing", false);
                            playTimeline_->play("inComing", false);
                            rootTimeline_->play("BirdAni", true);
                        })
                        .wait(2.0)
                        .then([this] {
                            playTimeline_->play("ani", true);
                            moreFunTimeline_->play("ani", true);
                            titleTimeline_->play("ani", true);
                            titleTappable = true;
                        }));
}

// --- touches ---

void MainMenu::blockFor(double seconds) {
    // The lock is a plain flag and not a count: when the timer runs out it clears the flag,
    // whoever set it.
    inputBlocked = true;
    bc::runOn(this, bc::steps().wait(seconds).then([this] { inputBlocked = false; }));
}

// The button tests are separate ifs, so one touch is checked against each of them in turn.
// inputBlocked is read only at the top, so a branch that opens a layer must also clear the Active
// flags, or the same touch could go on to press another button. Of these branches only play
// returns early; the rest end in true, which claims the touch so that the trail gets its moves and
// its end.
bool MainMenu::onTouchBegan(const bc::Touch& touch) {
    bc::log(" __ %d  __ e = %d", isSceneTouchEnable() ? 1 : 0, inputBlocked ? 1 : 0);
    if (inputBlocked) return false;
    // The exit popup lets every touch through (it claims none) and the title does not obey the input
    // lock: without this, the popup's middle would press play and its "no" the rate panel's "no".
    // Beside the panel the title's buttons still answer.
    if (exitPopup_ && exitPopup_->panelCovers(touch.location)) return false;

    // The trail is a child of this layer and needs layer coordinates, while the box tests take the
    // location as it came.
    bc::Vec2 point = convertToNodeSpace(touch.location);
    if (trail_) {
        trail_->setPosition(point);
        trail_->resetSystem();
    }
    const bc::Vec2 at = touch.location;

    if (privacyActive && hitsBox(privacyButton_, at)) {
        stopAllEffect();
        inputBlocked = true;
        disableSceneTouch();
        moreFunActive = playActive = false;
        playEffect(kSelectionSound);
        // Must be false before showpolicyBg reads it. Left true by an earlier close, it would make
        // the popup open without its page and end privacyload at its first look.
        gameStore().setBool(kPrivacyLoadKey, false);
        if (auto popup = kelpoAppsPolicy::createkelpoAppsPolicy(nullptr, this)) {
            addChild(popup, 3);
            popup->showpolicyBg();
        }
        privacyActive = false;
        privacyload();
    }

    if (moreFunActive && hitsBox(moreFunButton_, at)) {
        stopAllEffect();
        playEffect(kSelectionSound);
        privacyActive = moreFunActive = playActive = false;
        // A true left by an earlier visit would end morefunload at once, with the layer still
        // open.
        gameStore().setBool(kMoreAppClickKey, false);
        addChild(GamePlay::scene(1, 2), 31);
        morefunload();
    }

    if (playActive && hitsBox(playButton_, at)) {
        stopAllEffect();
        playEffect(kSelectionSound);
        inputBlocked = true;
        playTimeline_->play("outGoing", false);
        gameStore().setBool(kFirstLoadKey, false);
        // The listeners go now, 1.5 s before the selection screen is created, so that screen's own
        // are not removed with them.
        gameDirector().events().removeAllEventListeners();
        // Ends steps still pending on this layer, such as the intro. It has to come before the new
        // steps are started, or it would stop those too.
        stopAllActions();
        stopAllEffect();
        bc::runOn(this, bc::steps().wait(1.5).then([this] {
            playEffect(kSelectionSound);
            runScene(GamePlaySceneSelection::createScene());
        }));
        return false;
    }

    if (titleTappable && hitsBox(title_, at)) {
        titleTappable = false;
        playEffect("welcome.mp3");
        titleTimeline_->play("touchani", false);
        bc::runOn(title_, bc::steps().wait(2.0).then([this] { titleTappable = true; }));
    }

    if (hitsBox(rateButton_, at)) {
        rateTimeline_->play("rateusShow", false);
        // Locked for 0.5 s while the panel comes in. Both answers are armed again at the end,
        // since an earlier use may have disarmed them.
        inputBlocked = true;
        bc::runOn(this, bc::steps().wait(0.5).then([this] {
            rateNoActive = true;
            inputBlocked = false;
            rateYesActive = true;
        }));
    }

    if (rateYesActive && hitsBox(rateYes_, at)) {
        // Refused, the gate leaves the panel showing and "yes" still armed.
        ParentGate::ask(this, [this] {
            gameLinks().openUrl(kStorePageAddress);
            rateTimeline_->play("rateusout", false);
            blockFor(0.5);
            rateYesActive = false;
        });
    }

    if (rateNoActive && hitsBox(rateNo_, at)) {
        rateTimeline_->play("rateusout", false);
        blockFor(0.5);
        // Disarmed after use, so another tap on the same spot does not replay the way out; the
        // rate button arms it again.
        rateNoActive = false;
    }
    return true;
}

void MainMenu::onTouchMoved(const bc::Touch& touch) {
    if (trail_) trail_->setPosition(convertToNodeSpace(touch.location));
}

void MainMenu::onTouchEnded(const bc::Touch& /*touch*/) {
    if (trail_) trail_->stopSystem();
}

void MainMenu::onTouchCancelled(const bc::Touch& touch) {
    // Without this, a cancelled touch would leave the trail emitting.
    onTouchEnded(touch);
}

// --- wait loops ---

void MainMenu::waitForClose(const char* key, void (MainMenu::*again)()) {
    // Looks at once and then every 2 s: a layer closed 3 s after the first look is missed at 0 s
    // and 2 s and noticed at 4 s, and the lock holds until then.
    inputBlocked = true;
    if (gameStore().getBool(key, false)) {
        inputBlocked = false;
        // Undoes the disableSceneTouch of the privacy branch; the more-fun branch has no such
        // call.
        enableSceneTouch();
        privacyActive = moreFunActive = playActive = true;
        return;
    }
    // The caller passes itself as the next round, so the key stays the same from look to look.
    pollAgainLater(this, [this, again] { (this->*again)(); });
}

void MainMenu::privacyload() {
    waitForClose(kPrivacyLoadKey, &MainMenu::privacyload);
}

void MainMenu::morefunload() {
    waitForClose(kMoreAppClickKey, &MainMenu::morefunload);
}
