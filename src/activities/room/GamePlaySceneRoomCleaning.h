// GamePlaySceneRoomCleaning: the room cleaning activity.
//
// Entry point only, for now: the scene with its physics world and an empty layer. The activity frame
// (buttons, promotion hooks, stages, finishing sequence) is built into this class.
#pragma once

#include <memory>

#include "common/loadAd.h"
#include "engine/Layer.h"

namespace bc {
class PhysicsWorld;
class Scene;
}  // namespace bc

class GamePlaySceneRoomCleaning : public bc::Layer, public loadAd {
  public:
    /// A scene with a physics world holding a new room cleaning layer.
    static std::shared_ptr<bc::Scene> createScene();
    /// A new, initialised layer on `world`; null when initialisation fails.
    static std::shared_ptr<GamePlaySceneRoomCleaning> create(bc::PhysicsWorld* world);

    const char* typeName() const override { return "GamePlaySceneRoomCleaning"; }

    /// The initialisation with the scene's physics world.
    virtual bool init(bc::PhysicsWorld* world);

  private:
    bc::PhysicsWorld* world_ = nullptr;
};
