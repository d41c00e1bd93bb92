// GamePlaySceneWashingcloth: the washing clothes activity (the child washes, dries and irons clothes).
//
// Built on the shared activity frame; its values come from `washingSettings()`.
#pragma once

#include <memory>

#include "activities/ActivityScene.h"

class GamePlaySceneWashingcloth : public ActivityScene {
  public:
    /// A scene with a physics world holding a new washing clothes layer.
    static std::shared_ptr<bc::Scene> createScene();
    /// A new, initialised layer on `world`; null when initialisation fails.
    static std::shared_ptr<GamePlaySceneWashingcloth> create(bc::PhysicsWorld* world);

    GamePlaySceneWashingcloth();

    const char* typeName() const override { return "GamePlaySceneWashingcloth"; }
};
