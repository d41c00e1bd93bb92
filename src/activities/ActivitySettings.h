// ActivitySettings: the values in which the four activity scenes differ, one row per activity.
//
// The shared frame (ActivityScene) reads everything particular to an activity from its row: which
// scene files make it, where its buttons and particle systems sit, what its buttons do differently,
// what it plays when the big banner is found closed and which extra steps its finish takes.
#pragma once

#include <memory>

#include "activities/Snapshot.h"
#include "engine/Types.h"

namespace bc {
class Scene;
}  // namespace bc

/// Where a button sprite goes on the activity layer.
struct ButtonPlace {
    bc::Vec2 at;
    int z = 1;
};

/// A particle system the frame creates on the layer, stopped.
struct ParticlePlace {
    const char* file = nullptr;  ///< particle file; null: the activity has no such system
    const char* name = nullptr;  ///< node name (for lookups and dumps)
    bc::Vec2 at{480, 320};
    int z = 5;
};

/// The backdrop: a child of the main scene file's root with its own scene file and looped animation.
struct BackdropSettings {
    const char* child = nullptr;  ///< null: the activity has no backdrop
    const char* file = nullptr;
    const char* animation = nullptr;
    bool butterflies = false;  ///< its "Butterfly0" and "Butterfly1" flap for as long as they live
};

/// One activity's row.
struct ActivitySettings {
    unsigned sceneNumber;  ///< given to the level-up popup: 1 room, 2 kitchen, 3 washing, 4 garden

    // Scene files.
    const char* mainSceneFile;
    bool centredRoot;     ///< at (480, 320) with anchor (0.5, 0.5); otherwise left at the origin
    bool rootBeforeDark;  ///< the main scene file is added before the "black.png" strip
    BackdropSettings backdrop;
    const char* promotionChild;  ///< child of the root that opens the more-apps layer
    int promotionZ;              ///< its local z-order, or kKeepZ to leave the file's

    // Buttons and particle systems (made by LoadButton).
    /// The photo: its camera button and panel (null: the activity has none).
    const SnapshotSettings* snapshot;
    ButtonPlace camera;  ///< always made at scale 0; the activity scales it up where it offers the photo
    ButtonPlace home;
    bc::Vec2 sound;
    ButtonPlace next;
    float nextScale;      ///< 0: the button is never seen
    ParticlePlace burst;  ///< restarted in place by `cheer`
    ParticlePlace trail;  ///< follows the finger
    ParticlePlace spark;  ///< a third system the stages use (file null when absent)

    // Touch handling.
    /// The next activity, or null when the next button is never tested.
    std::shared_ptr<bc::Scene> (*nextActivity)();
    bool trailBeforeButtons;     ///< the trail restarts at the point before the buttons are tested too
    bool homeResetsHandPointer;  ///< home writes "HandPointerPosition" = 1
    /// Next leaves the game-wide lock open, stops the layer's actions and ends the touch unclaimed;
    /// otherwise it closes the lock and the touch goes on to the stages.
    bool nextKeepsLock;
    bool promotionAfterNext;  ///< promotion is tested after home and next instead of before them

    // Start step and finish.
    const char* startSound;       ///< played when the big banner is found closed (null: none)
    const char* finishSounds[2];  ///< played first by the finish (nulls: none)
    bool finishUnblocksTouches;   ///< the finish clears the stages' busy flag first
    bool finishHidesNext;         ///< the finish scales the next button to 0
    bool finishHidesCamera;       ///< the finish scales the camera button to 0
    bool lastActivity;            ///< the level-up popup shows the last activity's look

    /// `promotionZ` value that keeps the scene file's z-order.
    static constexpr int kKeepZ = -1000000;
};

/// The four rows.
const ActivitySettings& roomSettings();
const ActivitySettings& kitchenSettings();
const ActivitySettings& washingSettings();
const ActivitySettings& gardenSettings();
