// GamePlaySceneCleaning: the kitchen cleaning activity (the child cleans a kitchen and serves breakfast).
//
// Built on the shared activity frame; its values come from `kitchenSettings()`.
#pragma once

#include <memory>

#include "activities/ActivityScene.h"

class GamePlaySceneCleaning : public ActivityScene {
  public:
    /// A scene with a physics world holding a new kitchen cleaning layer.
    static std::shared_ptr<bc::Scene> createScene();
    /// A new, initialised layer on `world`; null when initialisation fails.
    static std::shared_ptr<GamePlaySceneCleaning> create(bc::PhysicsWorld* world);

    GamePlaySceneCleaning();

    const char* typeName() const override { return "GamePlaySceneCleaning"; }
};
