// The physics facilities a screen sets up: a world, static edge bodies and contact handlers.
// Nothing moves and no contact is ever reported: the pieces exist so screens can build them.
#pragma once

#include <memory>
#include <vector>

#include "engine/Types.h"

namespace bc {

class Scene;

/// Density, restitution and friction of a body's shapes.
struct PhysicsMaterial {
    /// Mass per area, bounciness and surface friction of the shapes.
    float density = 0.1f, restitution = 0.5f, friction = 0.5f;
};

/// A static body made of edges, centred on the node that carries it.
class PhysicsBody {
  public:
    /// A box outline of `size` with edges `border` units thick.
    static std::shared_ptr<PhysicsBody> createEdgeBox(Size size, PhysicsMaterial material = {},
                                                      float border = 1);
    /// Outer size of the edge box, in design units.
    Size boxSize() const { return size_; }
    /// The material the body was made with.
    PhysicsMaterial material() const { return material_; }
    /// Thickness of the edges, in design units.
    float border() const { return border_; }
    /// Always true: bodies here never move.
    bool isStatic() const { return true; }

  private:
    Size size_;
    PhysicsMaterial material_;
    float border_ = 1;
};

/// Two bodies touching (never produced; handlers take it by reference).
class PhysicsContact {
  public:
    /// The first body of the contact.
    PhysicsBody* bodyA = nullptr;
    /// The second body of the contact.
    PhysicsBody* bodyB = nullptr;
};

/// The world of a physics scene: the visible-size edge box and the gravity setting.
class PhysicsWorld {
  public:
    /// The world of `scene`, with downward gravity and an edge box the size of the design space.
    explicit PhysicsWorld(Scene* scene) : scene_(scene) {}
    /// The scene this world belongs to.
    Scene* scene() const { return scene_; }
    /// The gravity setting ((0, -98) initially; nothing falls); setGravity replaces it.
    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 g) { gravity_ = g; }
    /// The static edge box around the visible area that the world was made with.
    const PhysicsBody& edgeBox() const { return *edgeBox_; }
    /// Replaces the edge box (the scene sets one the size of the visible area).
    void setEdgeBox(std::shared_ptr<PhysicsBody> box) { edgeBox_ = std::move(box); }

  private:
    Scene* scene_;
    Vec2 gravity_{0, -98};
    std::shared_ptr<PhysicsBody> edgeBox_ = PhysicsBody::createEdgeBox(kDesignSize);
};

}  // namespace bc
