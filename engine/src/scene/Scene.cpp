/*
 * Builds scenes sized to the visible area, on request with a physics world bounded by a box of
 * that size.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace bc {

std::shared_ptr<Scene> Scene::create() {
    return std::make_shared<Scene>();
}

std::shared_ptr<Scene> Scene::createWithPhysics() {
    auto scene = std::make_shared<Scene>();
    scene->physics_ = std::make_unique<PhysicsWorld>(scene.get());
    // The constructor has already set the content size, so the box gets its final measure here.
    scene->physics_->setEdgeBox(PhysicsBody::createEdgeBox(scene->contentSize()));
    return scene;
}

Scene::Scene() {
    Director* dir = Director::current();
    setContentSize(dir ? dir->visibleSize() : kDesignSize);
}

std::shared_ptr<PhysicsBody> PhysicsBody::createEdgeBox(Size size, PhysicsMaterial material, float border) {
    auto body = std::make_shared<PhysicsBody>();
    body->size_ = size;
    body->material_ = material;
    body->border_ = border;
    return body;
}

}  // namespace bc
