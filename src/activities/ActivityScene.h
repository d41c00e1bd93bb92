// ActivityScene: the frame the four activity scenes share.
//
// It builds what every activity has (the physics edge box, the listeners, the main scene file's root
// with its two timelines, the backdrop and butterflies, the promotion, home, next, sound and camera
// buttons and the particle systems), shows the interstitial, the big banner and the exit popup on
// entry, waits for the promotion layers to close, handles the frame's buttons at the top of the touch
// handlers, gives the stages `praise` and `cheer`, and ends the activity with the level-up popup.
// Everything in which the four differ comes from their ActivitySettings row.
//
// An activity's stages plug in through the protected hooks, which run in this order:
//   initStages          initialisation, after the root, timelines and backdrop, before the buttons
//   createSnapshotPanel the last step of LoadButton (by default the photo of the activity's row)
//   enterStages         entry, after the big banner is laid and before the exit popup
//   introStages         the entry transition has finished
//   startStages         the big banner was found closed, after the start sound
//   snapshotTouch       a touch-begin past the frame's buttons, before the trail restarts (by default
//                       the photo's camera, save and close)
//   stageTouchBegan/Moved/Ended  the stage part of each touch; began says whether it is claimed
// Two flags refuse new touches: `touchBlocked`, the frame's own, while a promotion layer is open (the
// wait loops clear it), and `stageBusy`, the stages', while one of their animations runs. Keeping
// them apart means a stage step that ends its animation can never open the scene while a layer is
// still up. Stages call `praise` or `cheer` after a success and `finishActivity` from their last step.
// Touches the stages cannot take yet get an answer (NotYet.h), and a stage that waits for a drag gets
// an idle hint (IdleHint.h): the stages list what can be touched and where things belong through the
// three answer hooks, which only read their state.
// The photo is in Snapshot.h. The shared stage pieces are in ObjectGroup.h (objects with home points and
// flags), StageDrag.h (follow the finger, drop test, snap-back) and RubCounter.h.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "activities/ActivitySettings.h"
#include "activities/IdleHint.h"
#include "activities/NotYet.h"
#include "common/loadAd.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

namespace bc {
class ContactListener;
class ParticleSystem;
class PhysicsContact;
class PhysicsWorld;
class Sprite;
class Timeline;
}  // namespace bc

class exitMenu;
class Snapshot;

/// Store key: int, where the room's pointing hand starts; the room's home button writes 1.
inline constexpr const char kHandPointerPositionKey[] = "HandPointerPosition";

/// The click every frame button plays.
inline constexpr const char kActivityClickSound[] = "sounds/selection.mp3";
/// Number of praise voices, "sounds/Exp/0.mp3" to "sounds/Exp/10.mp3".
inline constexpr unsigned kPraiseVoiceCount = 11;

/// Local z-orders on the activity layer.
inline constexpr int kActivityDarkZ = 20;
inline constexpr int kActivityExitMenuZ = 30;
inline constexpr int kActivityPromotionZ = 31;
inline constexpr int kActivityLevelUpZ = 5;

class ActivityScene : public bc::Layer, public loadAd {
  public:
    ~ActivityScene() override;

    /// The initialisation with the scene's physics world: the frame's steps around the stages' own.
    virtual bool init(bc::PhysicsWorld* world);

    /// Keeps the world and puts a static edge box the size of the visible area on the layer.
    void setPhyWorld(bc::PhysicsWorld* world);
    /// Creates the camera, next, home and sound buttons and the particle systems, then the photo panel.
    void LoadButton();

    /// Blocks touches and polls every 2 s until the big banner has been closed, then runs the start step.
    void loadBigBanner();
    /// Polls every 2 s until the more-apps layer has been closed, then takes touches again.
    void moreappCheck();

    /// Plays one of the eleven praise voices, chosen by the director's seeded random source.
    void praise();
    /// Restarts the burst particles in place, then praises.
    void cheer();
    /// Ends the activity: hides the buttons and opens the level-up popup (run by the last stage).
    void finishActivity();

    void onEnter() override;
    void onEntryTransitionFinished() override;
    bool onTouchBegan(const bc::Touch& touch) override;
    void onTouchMoved(const bc::Touch& touch) override;
    void onTouchEnded(const bc::Touch& touch) override;
    void onTouchCancelled(const bc::Touch& touch) override;
    void onAcceleration(const bc::Acceleration& value) override;
    /// Steps the idle hint and the off-target hint.
    void update(float dt) override;

    /// Physics contact handlers: contacts are rejected (none is ever reported).
    bool onContactBegin(bc::PhysicsContact& contact);
    bool onContactPreSolve(bc::PhysicsContact& contact);
    void onContactPostSolve(bc::PhysicsContact& contact);

    /// This activity's row of values.
    const ActivitySettings& settings() const { return settings_; }
    /// True while a promotion layer is open or a stage animation runs: new touches are not claimed.
    bool isTouchBlocked() const { return touchBlocked || stageBusy; }

    /// The screen capture's report of a photo (`outputFile` is not used: the photo is read back from
    /// the writable directory). Reached only while the layer is on show.
    void onScreenShot(bool succeeded, const std::string& outputFile);
    /// The photo panel, or null when the activity has none.
    Snapshot* snapshot() const { return snapshot_.get(); }

  protected:
    explicit ActivityScene(const ActivitySettings& settings);

    /// What a photo-button test tells the touch handler.
    enum class SnapshotResult { Continue, EndUnclaimed };

    // --- hooks of the stages ---
    /// Looks up and prepares the stage objects (initialisation, before the buttons are made).
    virtual void initStages() {}
    /// Builds the photo panel of the activity's row, if it has one (the end of LoadButton).
    virtual void createSnapshotPanel();
    /// Entry, after the big banner and before the exit popup.
    virtual void enterStages() {}
    /// The entry transition has finished.
    virtual void introStages() {}
    /// The big banner was found closed, after the start sound.
    virtual void startStages() {}
    /// Tests the camera, save and close buttons at `point` (layer space), after the frame's buttons.
    virtual SnapshotResult snapshotTouch(const bc::Touch& touch, bc::Vec2 point);
    /// The stage tests of a touch-begin that passed the frame; returns whether the touch is claimed.
    virtual bool stageTouchBegan(const bc::Touch& /*touch*/, bc::Vec2 /*point*/) { return true; }
    /// The stage part of a move of a claimed touch (`point` in layer space).
    virtual void stageTouchMoved(const bc::Touch& /*touch*/, bc::Vec2 /*point*/) {}
    /// The stage part of the end or cancel of a claimed touch.
    virtual void stageTouchEnded(const bc::Touch& /*touch*/, bc::Vec2 /*point*/) {}

    // --- hooks of the answers (read the stage state, change nothing) ---
    /// Adds the buttons and objects a touch-begin can meet now, front-most first, each with whether
    /// the stages take it.
    virtual void listAnswerables(Answerables& /*out*/) const {}
    /// The live object or tool and its target while a stage waits for a drag or rub and shows no
    /// pointing hand of its own (empty otherwise).
    virtual HintWay idleWay() const { return {}; }
    /// The object or tool a finger holds and its target (empty when none is held).
    virtual HintWay heldWay() const { return {}; }

    // --- frame state the stages share (nodes are owned by the scene graph) ---
    bc::PhysicsWorld* physicsWorld = nullptr;
    exitMenu* exitPopup = nullptr;
    bc::Sprite* homeButton = nullptr;
    bc::Sprite* nextButton = nullptr;
    bc::Sprite* cameraButton = nullptr;
    bc::Node* promotionButton = nullptr;
    bc::Node* root = nullptr;
    std::shared_ptr<bc::Timeline> rootTimeline;
    std::shared_ptr<bc::Timeline> secondRootTimeline;
    bc::Node* backdrop = nullptr;
    std::shared_ptr<bc::Timeline> backdropTimeline;
    std::array<bc::Node*, 2> butterflies{};
    /// `DressUpEnd` (the room: its burst particles), `tinyExp` (the room: its trail), `dressExp`.
    bc::ParticleSystem* DressUpEnd = nullptr;
    bc::ParticleSystem* tinyExp = nullptr;
    bc::ParticleSystem* dressExp = nullptr;
    /// A promotion layer is open (the big banner until it is seen closed, the more-apps layer).
    bool touchBlocked = false;
    /// A stage animation runs: set and cleared by the stages' own steps.
    bool stageBusy = false;

  private:
    void addDarkStrip();
    void addRoot();
    void addBackdrop();
    bc::ParticleSystem* addParticles(const ParticlePlace& place);
    void restartTrailAt(bc::Vec2 point);
    void openMoreApps();
    void leaveHome();
    void leaveForNext();
    Answerables answerables() const;

    const ActivitySettings& settings_;
    std::shared_ptr<bc::ContactListener> contactListener_;
    std::shared_ptr<bc::TouchListener> touchListener_;
    std::unique_ptr<Snapshot> snapshot_;
    std::unique_ptr<NotYet> notYet_;
    std::unique_ptr<IdleHint> idleHint_;
};

/// A scene with a physics world holding a new `Activity` layer made with Activity::create.
template <class Activity>
std::shared_ptr<bc::Scene> makeActivityScene() {
    auto scene = bc::Scene::createWithPhysics();
    if (auto layer = Activity::create(scene->physicsWorld())) scene->addChild(layer);
    return scene;
}

/// A new `Activity` layer initialised on `world`; null (the object destroyed) when that fails.
template <class Activity>
std::shared_ptr<Activity> makeActivityLayer(bc::PhysicsWorld* world) {
    auto layer = std::make_shared<Activity>();
    return layer->init(world) ? layer : nullptr;
}
