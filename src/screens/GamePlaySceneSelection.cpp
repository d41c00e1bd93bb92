// Sections: creation, entry, wait loops, touches.
#include "screens/GamePlaySceneSelection.h"

#include <string>

#include "common/PausedTimeline.h"
#include "common/ClosePoll.h"
#include "common/HitTest.h"
#include "common/Platform.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SceneReader.h"
#include "engine/Sprite.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"
#include "promotion/BigBannerPromotion.h"
#include "promotion/GamePlay.h"
#include "screens/ActivityScenes.h"
#include "screens/MainMenu.h"

namespace {

// Shared by the boards, the home button and the promotion button.
const char kSelectionSound[] = "sounds/selection.mp3";

}  // namespace

// --- creation ---

std::shared_ptr<bc::Scene> GamePlaySceneSelection::createScene() {
    auto scene = bc::Scene::create();
    // When the layer's init fails, the caller still gets a valid scene, only an empty one.
    if (auto layer = GamePlaySceneSelection::create()) scene->addChild(layer);
    return scene;
}

std::shared_ptr<GamePlaySceneSelection> GamePlaySceneSelection::create() {
    auto layer = std::make_shared<GamePlaySceneSelection>();
    return layer->init() ? layer : nullptr;
}

bool GamePlaySceneSelection::init() {
    // Runs before any picture of this screen is created, so the clearing cannot touch what is
    // loaded below.
    gameDirector().removeAllTextures();

    listenForAcceleration();
    touchListener_ = listenForTouches(true);
    notYet_ = std::make_unique<NotYet>(*this, *this);

    // Boards stay closed until the delayed step in onEntryTransitionFinished opens them, so a tap
    // during the transition starts no activity.
    boardEnabled_.fill(false);
    touchBlocked = false;

    auto black = bc::Sprite::create("black.png");
    // Anchored at its top left corner, so the position (0, 640) puts the top edge at y = 640 and
    // the picture hangs down from there.
    black->setAnchorPoint({0, 1});
    black->setScale(1);
    black->setPosition(0, 640);
    addChild(black, 20);

    auto root = bc::SceneReader::createNode("selection.csb");
    root_ = root.get();
    addChild(root, 0);
    // Two timelines drive the same root because the button and bird animations loop at the same
    // time, each needing its own playhead.
    firstTimeline_ = pausedTimeline("selection.csb", root_);
    secondTimeline_ = pausedTimeline("selection.csb", root_);

    promotionButton_ = bc::sceneChild(root_, "apppromotionbtn");
    butterflies_ = {bc::sceneChild(root_, "Butterfly0"), bc::sceneChild(root_, "Butterfly1")};
    for (bc::Node* butterfly : butterflies_) playAnimation(butterfly, 101, "butterfly1/", 0.1f, -1, false);
    for (int i = 0; i < kBoardCount; ++i) boards_[i] = bc::sceneChild(root_, "boards" + std::to_string(i));

    // Only created here; onEnter attaches it to the layer.
    trail_ = bc::ParticleSystem::create(kTrailParticleFile);
    return true;
}

// --- entry ---

void GamePlaySceneSelection::onEnter() {
    bc::Layer::onEnter();
    addSoundButton(600, 45, this);
    showSoundBtn();

    loadInterAd(this, nullptr);

    addChild(BigBannerPromotion::scene(1, 2), 31);
    loadBigBanner();

    // The parent check keeps a repeated entry from adding the emitter twice. It is stopped at once
    // so that nothing is emitted before the first touch.
    if (trail_ && !trail_->parent()) {
        trail_->setPosition(480, 320);
        addChild(trail_, 6);
        trail_->stopSystem();
    }

    auto home = bc::Sprite::create("home.png");
    home->setPosition(530, 45);
    home->setName("home");
    homeButton_ = home.get();
    addChild(home, 1);
}

void GamePlaySceneSelection::onEntryTransitionFinished() {
    bc::Layer::onEntryTransitionFinished();
    stopAllEffect();
    // The boards open together with the prompt sound and the two loops, half a second after the
    // transition. The home and promotion buttons do not depend on boardEnabled_.
    bc::runOn(this, bc::steps().wait(0.5).then([this] {
        playEffect("sounds/game-mode-choose.mp3");
        firstTimeline_->play("ButtonAni", true);
        secondTimeline_->play("BirdAni", true);
        boardEnabled_.fill(true);
    }));
}

// --- wait loops ---

void GamePlaySceneSelection::loadBigBanner() {
    // Set again on every pass, so touches stay blocked until the store key reads true. If it is
    // already true on entry, the first pass unblocks at once.
    touchBlocked = true;
    if (gameStore().getBool(kBigBannerCrossKey, false)) {
        touchBlocked = false;
        return;
    }
    pollAgainLater(this, [this] { loadBigBanner(); });
}

void GamePlaySceneSelection::moreappCheck() {
    // Unlike loadBigBanner this loop only releases the block; the caller has to set touchBlocked
    // first.
    if (gameStore().getBool(kMoreAppClickKey, false)) {
        touchBlocked = false;
        return;
    }
    pollAgainLater(this, [this] { moreappCheck(); });
}

// --- touches ---

void GamePlaySceneSelection::leaveFor(const std::function<std::shared_ptr<bc::Scene>()>& createScene) {
    // Listeners and actions go first, so no further touch or delayed step of this screen acts
    // during the change. The selection sound must follow stopAllEffect, which would otherwise cut
    // it off. The next scene is built last, after this cleanup.
    gameDirector().events().removeAllEventListeners();
    stopAllActions();
    stopAllEffect();
    playEffect(kSelectionSound);
    runScene(createScene());
}

bool GamePlaySceneSelection::onTouchBegan(const bc::Touch& touch) {
    if (!isSceneTouchEnable() || touchBlocked) return false;

    if (trail_) {
        // Moved before the restart, so the first particles appear under the finger and not where
        // the last touch ended.
        trail_->setPosition(convertToNodeSpace(touch.location));
        trail_->resetSystem();
    }
    const bc::Vec2 at = touch.location;

    if (hitsBox(promotionButton_, at)) {
        touchBlocked = true;
        stopAllEffect();
        playEffect(kSelectionSound);
        // Cleared before the first check: a true left from an earlier use would make moreappCheck
        // lift the block at once, with the promotion layer just opening.
        gameStore().setBool(kMoreAppClickKey, false);
        moreappCheck();
        addChild(GamePlay::scene(1, 2), 31);
    }

    if (hitsBox(homeButton_, at)) {
        leaveFor(&MainMenu::createScene);
        return false;
    }

    for (int i = 0; i < kBoardCount; ++i) {
        // A board that is still closed is skipped here and reaches notYet_ below, marked as
        // disabled.
        if (boardEnabled_[i] && hitsBox(boards_[i], at)) {
            touchBlocked = true;
            boardEnabled_[i] = false;
            // Board i opens the activity with scene number i + 1.
            leaveFor([i] { return createActivityScene(i + 1); });
            return false;
        }
    }
    // Touches were unblocked on entry to this method, so the flag is set here only when this same
    // touch hit the promotion button; notYet_ then stays out of it.
    if (!touchBlocked) notYet_->touchBegan(at, boardAnswerables());
    return true;
}

// Built anew for each touch, so the list carries the current enabled flags.
Answerables GamePlaySceneSelection::boardAnswerables() const {
    Answerables boards;
    for (int i = 0; i < kBoardCount; ++i)
        boards.push_back({boards_[i], boardEnabled_[i], Answerable::Kind::Button, 0});
    return boards;
}

void GamePlaySceneSelection::onTouchMoved(const bc::Touch& touch) {
    if (trail_) trail_->setPosition(convertToNodeSpace(touch.location));
}

void GamePlaySceneSelection::onTouchEnded(const bc::Touch& /*touch*/) {
    // The emitter stays attached; the next touch restarts it with resetSystem.
    if (trail_) trail_->stopSystem();
}

void GamePlaySceneSelection::onTouchCancelled(const bc::Touch& touch) {
    // A cancelled touch must stop the trail too, or it would go on emitting with no finger down.
    onTouchEnded(touch);
}
