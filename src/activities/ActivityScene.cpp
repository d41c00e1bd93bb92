// Sections: construction and initialisation, buttons, entry, wait loops, touches, praise and finish.
#include "activities/ActivityScene.h"

#include <string>

#include "common/PausedTimeline.h"
#include "activities/Snapshot.h"
#include "common/ClosePoll.h"
#include "common/HitTest.h"
#include "common/Platform.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ParticleSystem.h"
#include "engine/PhysicsWorld.h"
#include "engine/Scene.h"
#include "engine/SceneReader.h"
#include "engine/Sprite.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"
#include "promotion/BigBannerPromotion.h"
#include "promotion/GamePlay.h"
#include "promotion/exitMenu.h"
#include "screens/GamePlaySceneSelection.h"
#include "screens/LevelUp.h"

namespace {

constexpr const char kDarkStripPicture[] = "black.png";
constexpr const char kHomePicture[] = "home.png";
constexpr const char kNextPicture[] = "next.png";
constexpr const char kCameraPicture[] = "camera.png";
constexpr const char kButterflyPrefix[] = "butterfly1/";
constexpr int kButterflyFrames = 101;
constexpr float kButterflyDelay = 0.1f;

// The static edge box around the visible area.
constexpr bc::PhysicsMaterial kEdgeMaterial{0.1f, 0.5f, 0.5f};
constexpr float kEdgeBorder = 3;

}  // namespace

// --- construction and initialisation ---

ActivityScene::ActivityScene(const ActivitySettings& settings) : settings_(settings) {}

// Defined here, where Snapshot.h is included: the header only forward-declares `Snapshot`, and
// destroying the `unique_ptr` to it needs the complete type.
ActivityScene::~ActivityScene() = default;

// Order matters to the stages: `initStages` may use the root, its timelines, the backdrop and the
// promotion button, but the home, next and camera buttons and the particle systems are still null
// until `LoadButton` has run.
bool ActivityScene::init(bc::PhysicsWorld* world) {
    gameDirector().removeAllTextures();
    touchBlocked = false;
    stageBusy = false;
    setPhyWorld(world);

    contactListener_ = bc::ContactListener::create();
    contactListener_->onBegin = [this](bc::PhysicsContact& c) { return onContactBegin(c); };
    contactListener_->onPreSolve = [this](bc::PhysicsContact& c) { return onContactPreSolve(c); };
    contactListener_->onPostSolve = [this](bc::PhysicsContact& c) { onContactPostSolve(c); };
    gameDirector().events().addNodeListener(contactListener_, this);

    listenForAcceleration();
    touchListener_ = listenForTouches(true);
    notYet_ = std::make_unique<NotYet>(*this, *this);
    idleHint_ = std::make_unique<IdleHint>(*this);
    // Comes after `notYet_` and `idleHint_` are made, because `update` uses both without a null
    // test.
    scheduleUpdate();

    if (settings_.rootBeforeDark) {
        addRoot();
        addDarkStrip();
    } else {
        addDarkStrip();
        addRoot();
    }

    // `sceneChild` logs a miss and gives null, so a wrong child name in the row leaves the
    // activity without this button. `kKeepZ` means the z-order written in the scene file stays.
    promotionButton = bc::sceneChild(root, settings_.promotionChild);
    if (promotionButton && settings_.promotionZ != ActivitySettings::kKeepZ)
        promotionButton->setLocalZOrder(settings_.promotionZ);
    addBackdrop();

    initStages();
    LoadButton();
    return true;
}

// The body sits on a node at the middle of the visible area, so the box's edges fall on the
// screen's edges: a visible size of 960 by 640 puts the node at (480, 320). The world is kept as a
// plain pointer and is not owned here.
void ActivityScene::setPhyWorld(bc::PhysicsWorld* world) {
    physicsWorld = world;
    const bc::Size visible = gameDirector().visibleSize();
    auto edgeNode = bc::Node::create();
    edgeNode->setPhysicsBody(bc::PhysicsBody::createEdgeBox(visible, kEdgeMaterial, kEdgeBorder));
    edgeNode->setPosition(visible.width / 2, visible.height / 2);
    addChild(edgeNode);
}

void ActivityScene::addDarkStrip() {
    auto dark = bc::Sprite::create(kDarkStripPicture);
    // Anchor (0, 1) is the picture's top left corner, so placed at (0, 640) the strip hangs down
    // from y = 640.
    dark->setAnchorPoint({0, 1});
    dark->setScale(1);
    dark->setPosition(0, 640);
    addChild(dark, kActivityDarkZ);
}

void ActivityScene::addRoot() {
    // An unreadable file gives an empty node rather than null, so `root` can be used either way;
    // child lookups on it then miss and return null.
    auto made = bc::SceneReader::createNode(settings_.mainSceneFile);
    if (settings_.centredRoot) {
        made->setPosition(480, 320);
        made->setAnchorPoint({0.5f, 0.5f});
    }
    root = made.get();
    addChild(made, 0);

    // Two players of one file on the root: a stage can loop one animation under another.
    rootTimeline = pausedTimeline(settings_.mainSceneFile, root);
    // Each `Timeline` has its own range, current frame and active tracks, so `play` on one leaves
    // the other running. Both write to the same nodes: where their active tracks share a node and
    // property, the one applied last in a frame shows.
    secondRootTimeline = pausedTimeline(settings_.mainSceneFile, root);
}

// With no child named in the row, or none found in the root, `backdrop`, `backdropTimeline` and
// both `butterflies` stay null, so stages must test them before use.
void ActivityScene::addBackdrop() {
    const BackdropSettings& b = settings_.backdrop;
    if (!b.child) return;
    backdrop = bc::sceneChild(root, b.child);
    if (!backdrop) return;
    backdropTimeline = pausedTimeline(b.file, backdrop);
    backdropTimeline->play(b.animation, true);
    if (!b.butterflies) return;
    butterflies = {bc::sceneChild(backdrop, "Butterfly0"), bc::sceneChild(backdrop, "Butterfly1")};
    for (bc::Node* butterfly : butterflies)
        playAnimation(butterfly, kButterflyFrames, kButterflyPrefix, kButterflyDelay, -1, false);
}

// --- buttons ---

void ActivityScene::LoadButton() {
    // Returns a plain pointer, which stays valid after the local `sprite` goes because the layer
    // holds the node as its child.
    auto button = [this](const char* picture, const char* name, ButtonPlace place) {
        auto sprite = bc::Sprite::create(picture);
        sprite->setPosition(place.at);
        sprite->setName(name);
        addChild(sprite, place.z);
        return sprite.get();
    };
    if (settings_.snapshot) {
        cameraButton = button(kCameraPicture, "camera", settings_.camera);
        // Scale 0 hides the button but keeps the node, so the pointer handed to the photo panel is
        // good from the start.
        cameraButton->setScale(0);
    }
    nextButton = button(kNextPicture, "next", settings_.next);
    nextButton->setScale(settings_.nextScale);
    homeButton = button(kHomePicture, "home", settings_.home);
    addSoundButton(settings_.sound, this);

    DressUpEnd = addParticles(settings_.burst);
    tinyExp = addParticles(settings_.trail);
    dressExp = addParticles(settings_.spark);

    // Must stay last: the panel is given the button and burst pointers by value, so any made after
    // this call would reach it as null.
    createSnapshotPanel();
}

void ActivityScene::createSnapshotPanel() {
    if (!settings_.snapshot) return;
    snapshot_ = std::make_unique<Snapshot>(*this, *settings_.snapshot,
                                           SnapshotNodes{root, homeButton, nextButton, cameraButton, DressUpEnd});
}

void ActivityScene::onScreenShot(bool succeeded, const std::string& /*outputFile*/) {
    if (snapshot_) snapshot_->onScreenShot(succeeded);
}

// Null when the row names no file, which is why users of the three systems test the pointer first.
// The system is stopped at once and stays idle until a `resetSystem`.
bc::ParticleSystem* ActivityScene::addParticles(const ParticlePlace& place) {
    if (!place.file) return nullptr;
    auto particles = bc::ParticleSystem::create(place.file);
    particles->setName(place.name);
    particles->setPosition(place.at);
    addChild(particles, place.z);
    particles->stopSystem();
    return particles.get();
}

// --- entry ---

void ActivityScene::onEnter() {
    bc::Layer::onEnter();
    loadInterAd(this, nullptr);

    addChild(BigBannerPromotion::scene(1, 2), kActivityPromotionZ);
    // If the store already says the banner is closed, the start sound and `startStages` run inside
    // this call, ahead of `enterStages`; otherwise they wait for a later poll.
    loadBigBanner();

    enterStages();

    // Building the popup opens the game-wide lock a home or next button of the last scene closed.
    if (auto popup = exitMenu::createExitMenu(nullptr, this)) {
        popup->setGlobalZOrder(10);
        exitPopup = popup.get();
        addChild(popup, kActivityExitMenuZ);
    }
}

void ActivityScene::onEntryTransitionFinished() {
    bc::Layer::onEntryTransitionFinished();
    introStages();
}

// --- wait loops ---

void ActivityScene::loadBigBanner() {
    // Each call is one look at the store. A missing key reads as false, so the wait goes on until
    // something writes true; only then are touches let through and the stages started.
    touchBlocked = true;
    if (gameStore().getBool(kBigBannerCrossKey, false)) {
        touchBlocked = false;
        if (settings_.startSound) playEffect(settings_.startSound);
        startStages();
        return;
    }
    pollAgainLater(this, [this] { loadBigBanner(); });
}

// Clears `touchBlocked` but never sets it: `openMoreApps` does that before the first look. Touches
// cannot start this wait while the banner's is running, since `onTouchBegan` turns them away
// before the promotion button is tested.
void ActivityScene::moreappCheck() {
    if (gameStore().getBool(kMoreAppClickKey, false)) {
        touchBlocked = false;
        return;
    }
    pollAgainLater(this, [this] { moreappCheck(); });
}

// --- touches ---

void ActivityScene::restartTrailAt(bc::Vec2 point) {
    if (!tinyExp) return;
    tinyExp->setPosition(point);
    tinyExp->resetSystem();
}

void ActivityScene::openMoreApps() {
    touchBlocked = true;
    stopAllEffect();
    playEffect(kActivityClickSound);
    // Reset before the first check, or a true left from an earlier visit would end the wait at
    // once with the layer still open.
    gameStore().setBool(kMoreAppClickKey, false);
    moreappCheck();
    addChild(GamePlay::scene(1, 2), kActivityPromotionZ);
}

void ActivityScene::leaveHome() {
    // Closing the game-wide lock also tells the rest of `onTouchBegan` that a button has left the
    // scene, so the off-target hint is skipped.
    disableSceneTouch();
    stopAllActions();
    stopAllEffect();
    playEffect(kActivityClickSound);
    if (settings_.homeResetsHandPointer) gameStore().setInt(kHandPointerPositionKey, 1);
    gameDirector().events().removeAllEventListeners();
    runWithInterScene(GamePlaySceneSelection::createScene());
}

void ActivityScene::leaveForNext() {
    // This path leaves the game-wide lock as it is and changes scene directly. The other closes
    // the lock and goes through `runWithInterScene`. Both call `nextActivity`, which the caller
    // has already tested.
    if (settings_.nextKeepsLock) {
        gameDirector().events().removeAllEventListeners();
        stopAllActions();
        stopAllEffect();
        playEffect(kActivityClickSound);
        runScene(settings_.nextActivity());
        return;
    }
    stopAllEffect();
    disableSceneTouch();
    playEffect(kActivityClickSound);
    gameDirector().events().removeAllEventListeners();
    runWithInterScene(settings_.nextActivity());
}

bool ActivityScene::onTouchBegan(const bc::Touch& touch) {
    if (!isSceneTouchEnable()) return false;
    const bc::Vec2 point = convertToNodeSpace(touch.location);
    if (touchBlocked || stageBusy) {
        idleHint_->touchBegan();
        // Only a wait caused by a stage animation is answered. While a promotion layer is open the
        // touch is meant for that layer, even if `stageBusy` is set as well.
        if (!touchBlocked) notYet_->touchDuringWait(touch.location, answerables());
        return false;
    }

    // Rows with this flag show the trail under a press on a button too; the others restart it only
    // once the buttons and the photo panel have let the touch pass.
    if (settings_.trailBeforeButtons) restartTrailAt(point);
    if (!settings_.promotionAfterNext && hitsBox(promotionButton, touch.location)) openMoreApps();
    if (hitsSeenButton(homeButton, touch.location)) leaveHome();
    if (settings_.nextActivity && hitsSeenButton(nextButton, touch.location)) {
        leaveForNext();
        // The lock is still open on this path, so the lock test further down would not hold back
        // the hint; the handler has to end here.
        if (settings_.nextKeepsLock) return false;
    }
    if (settings_.promotionAfterNext && hitsBox(promotionButton, touch.location)) openMoreApps();
    // A touch taken by the photo panel ends here: no trail, no hint and no stage test, and being
    // unclaimed it brings no move or end.
    if (snapshotTouch(touch, point) == SnapshotResult::EndUnclaimed) return false;

    restartTrailAt(point);
    idleHint_->touchBegan();
    if (isSceneTouchEnable()) notYet_->touchBegan(touch.location, answerables());  // not once a button left
    return stageTouchBegan(touch, point);
}

ActivityScene::SnapshotResult ActivityScene::snapshotTouch(const bc::Touch& touch, bc::Vec2 /*point*/) {
    if (snapshot_ && snapshot_->touchBegan(touch.location)) return SnapshotResult::EndUnclaimed;
    return SnapshotResult::Continue;
}

void ActivityScene::onTouchMoved(const bc::Touch& touch) {
    const bc::Vec2 point = convertToNodeSpace(touch.location);
    // Only moves the running system; a restart on every move would begin the trail anew each time.
    if (tinyExp) tinyExp->setPosition(point);
    stageTouchMoved(touch, point);
}

void ActivityScene::onTouchEnded(const bc::Touch& touch) {
    if (tinyExp) tinyExp->stopSystem();
    stageTouchEnded(touch, convertToNodeSpace(touch.location));
}

void ActivityScene::onTouchCancelled(const bc::Touch& touch) {
    // A cancel counts as a lifted finger, so a stage drops what it holds through `stageTouchEnded`
    // in both cases.
    onTouchEnded(touch);
}

void ActivityScene::onAcceleration(const bc::Acceleration& /*value*/) {}

// --- answers ---

Answerables ActivityScene::answerables() const {
    // Built afresh on each call, so the list follows the stage's state at the moment of the touch.
    Answerables items;
    listAnswerables(items);
    return items;
}

void ActivityScene::update(float dt) {
    bc::Layer::update(dt);
    const bc::EventDispatcher& events = gameDirector().events();
    const bool fingerDown = events.activeTouchCount() > 0;
    // Both helpers are stepped every frame, and an empty way means there is nothing to hint. With
    // a finger down, `notYet_` gets the held way and `idleHint_` an empty one; with none down,
    // `notYet_` gets the empty one.
    notYet_->heldFrame(dt, fingerDown ? heldWay() : HintWay{});
    // Only while the screen would take a touch: no fade, no open layer or popup, no stage animation.
    const bool waiting = !fingerDown && events.isEnabled() && !isTouchBlocked() && isSceneTouchEnable();
    idleHint_->update(dt, waiting ? idleWay() : HintWay{});
}

bool ActivityScene::onContactBegin(bc::PhysicsContact& /*contact*/) {
    return false;
}

bool ActivityScene::onContactPreSolve(bc::PhysicsContact& /*contact*/) {
    return false;
}

void ActivityScene::onContactPostSolve(bc::PhysicsContact& /*contact*/) {}

// --- praise and finish ---

void ActivityScene::praise() {
    // Gives 0 to 10, matching the file names; raising `kPraiseVoiceCount` to 12 would also need an
    // "11.mp3".
    const unsigned n = gameDirector().random().below(kPraiseVoiceCount);
    playEffect("sounds/Exp/" + std::to_string(n) + ".mp3");
}

void ActivityScene::cheer() {
    if (DressUpEnd) DressUpEnd->resetSystem();
    praise();
}

void ActivityScene::finishActivity() {
    // Null entries are unused places in the row.
    for (const char* sound : settings_.finishSounds)
        if (sound) playEffect(sound);
    if (settings_.finishHidesCamera && cameraButton) cameraButton->setScale(0);
    // Clears the stages' flag only. If a promotion layer is open, `touchBlocked` still refuses
    // touches.
    if (settings_.finishUnblocksTouches) stageBusy = false;

    // Buttons are scaled to 0 rather than removed, so the pointers kept here and in the photo
    // panel stay valid.
    if (homeButton) homeButton->setScale(0);
    if (settings_.finishHidesNext && nextButton) nextButton->setScale(0);
    hideSoundBtn();

    auto popup = LevelUp::createLevelUp(nullptr, this, settings_.sceneNumber);
    if (!popup) return;
    LevelUp* levelUp = popup.get();
    addChild(popup, kActivityLevelUpZ);
    levelUp->showLevel();
    if (settings_.lastActivity) levelUp->returncapture();
}
