// Snapshot: the photo an activity scene takes of itself.
//
// A tap on the camera closes the game-wide lock, hides what must not be in the picture, empties the
// texture cache and asks the engine to capture the screen into "GalleryImageName.png" in the writable
// directory. When the capture reports success the photo frame ("snapShot.csb") slides in showing the
// file read back by its full path, fitted into the frame's "pic", and the lock opens 3.5 s later; save
// and close put the panel away and show the buttons again. A failed capture opens the lock after 0.2 s
// and shows again what the tap hid, so the child is never left without a way out of the scene.
//
// The capture reports on a later frame. The report reaches the activity through a weak handle and is
// dropped once the layer is gone or its scene is being replaced (home, next, the level-up popup).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Types.h"

namespace bc {
class Node;
class ParticleSystem;
class Sprite;
class Timeline;
}  // namespace bc

class ActivityScene;

/// The photo every capture overwrites, in the writable directory.
inline constexpr const char kPhotoFile[] = "GalleryImageName.png";
/// The photo frame's scene file; its timeline brings the panel in ("snap") and away ("snapOut").
inline constexpr const char kSnapshotSceneFile[] = "snapShot.csb";
inline constexpr const char kSnapAnimation[] = "snap";
inline constexpr const char kSnapOutAnimation[] = "snapOut";
inline constexpr const char kCameraSound[] = "sounds/camera.mp3";
inline constexpr const char kCameraCompletionSound[] = "sounds/completion.mp3";
inline constexpr const char kPhotoSaveSound[] = "sounds/save.mp3";

/// Local z-order of the photo panel on the activity layer.
inline constexpr int kSnapshotPanelZ = 3;
/// From a successful capture until the lock opens: the panel's entrance.
inline constexpr double kPhotoShownDelay = 3.5;
/// From a failed capture until the lock opens and the hidden buttons come back.
inline constexpr double kPhotoFailedDelay = 0.2;

/// How one activity's photo differs from another's (a row of its ActivitySettings).
struct SnapshotSettings {
    /// Paths under the main scene file's root that a camera tap hides (nulls: none).
    std::array<const char*, 2> hiddenStageNodes{};
    /// Those of them that save, close and a failed capture show again (nulls: none).
    std::array<const char*, 2> restoredStageNodes{};
    bool cameraEndsTouch = false;      ///< a camera tap ends the touch unclaimed; otherwise the stages go on
    bool tapStopsBurst = false;        ///< a camera tap stops the burst particles
    bool tapResetsLayerScale = false;  ///< a camera tap sets the layer's scale back to 1
    bool savePulses = false;           ///< the save button pulses for as long as it lives
    bool panelButtonsOnTop = false;    ///< save and close are drawn above everything (global z 1)
};

/// The activity's nodes the photo hides and shows (owned by the scene graph; any may be null).
struct SnapshotNodes {
    bc::Node* root = nullptr;  ///< the main scene file's root, where the stage paths start
    bc::Node* home = nullptr;
    bc::Node* next = nullptr;
    bc::Node* camera = nullptr;
    bc::ParticleSystem* burst = nullptr;
};

class Snapshot {
  public:
    /// Builds the panel on `host` at z 3, resting where its scene file puts it (off screen).
    Snapshot(ActivityScene& host, const SnapshotSettings& settings, SnapshotNodes nodes);
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    /// Tests the camera (only while it can be seen), save and close at the design point `location`.
    /// True when the touch ends here, unclaimed.
    bool touchBegan(bc::Vec2 location);
    /// The capture's report (the engine's callback, once it has found the activity still on show).
    void onScreenShot(bool succeeded);

    /// The panel and its parts, for the tests and the activities.
    bc::Node* panel() const { return panel_; }
    bc::Sprite* photo() const { return photo_; }
    bc::Node* saveButton() const { return save_; }
    bc::Node* closeButton() const { return close_; }

  private:
    void takePhoto();
    void hideForPhoto();
    void showAfterPhoto();
    void showPhotoFile();
    void putPanelAway(bool saved);

    ActivityScene& host_;
    const SnapshotSettings& settings_;
    SnapshotNodes nodes_;
    bc::Node* panel_ = nullptr;
    std::shared_ptr<bc::Timeline> timeline_;
    bc::Sprite* photo_ = nullptr;
    bc::Node* save_ = nullptr;
    bc::Node* close_ = nullptr;
    bc::Size photoSlot_;  ///< the size "pic" is drawn at in "frame"; every photo is fitted to it
};
