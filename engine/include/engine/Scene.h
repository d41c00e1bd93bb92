// The root of a tree the director runs; optionally with a physics world.
#pragma once

#include <memory>

#include "engine/Node.h"
#include "engine/PhysicsWorld.h"

namespace bc {

class Director;

/// The top node of a running tree (the size of the visible area).
class Scene : public Node {
  public:
    /// A plain scene.
    static std::shared_ptr<Scene> create();
    /// A scene with a physics world whose edge box is the visible size.
    static std::shared_ptr<Scene> createWithPhysics();
    /// Use create(); public for std::make_shared. Takes the visible size of the current director.
    Scene();
    const char* typeName() const override { return "Scene"; }

    /// The physics world, null for a plain scene.
    PhysicsWorld* physicsWorld() const { return physics_.get(); }
    /// The director running this scene (set when it is run), or null.
    Director* owner() const { return owner_; }

  private:
    friend class Director;
    std::unique_ptr<PhysicsWorld> physics_;
    Director* owner_ = nullptr;
};

}  // namespace bc
