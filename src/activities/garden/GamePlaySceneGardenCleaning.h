// GamePlaySceneGardenCleaning: the garden cleaning activity (the child cleans and decorates a garden).
//
// Built on the shared activity frame; its values come from `gardenSettings()`.
#pragma once

#include <memory>

#include "activities/ActivityScene.h"

class GamePlaySceneGardenCleaning : public ActivityScene {
  public:
    /// A scene with a physics world holding a new garden cleaning layer.
    static std::shared_ptr<bc::Scene> createScene();
    /// A new, initialised layer on `world`; null when initialisation fails.
    static std::shared_ptr<GamePlaySceneGardenCleaning> create(bc::PhysicsWorld* world);

    GamePlaySceneGardenCleaning();

    const char* typeName() const override { return "GamePlaySceneGardenCleaning"; }
};
