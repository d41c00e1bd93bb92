// GamePlaySceneRoomCleaning: the room cleaning activity (the child tidies and cleans a bedroom).
//
// Built on the shared activity frame; its values come from `roomSettings()`.
#pragma once

#include <memory>

#include "activities/ActivityScene.h"

class GamePlaySceneRoomCleaning : public ActivityScene {
  public:
    /// A scene with a physics world holding a new room cleaning layer.
    static std::shared_ptr<bc::Scene> createScene();
    /// A new, initialised layer on `world`; null when initialisation fails.
    static std::shared_ptr<GamePlaySceneRoomCleaning> create(bc::PhysicsWorld* world);

    GamePlaySceneRoomCleaning();

    const char* typeName() const override { return "GamePlaySceneRoomCleaning"; }
};
