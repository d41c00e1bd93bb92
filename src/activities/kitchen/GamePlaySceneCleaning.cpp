#include "activities/kitchen/GamePlaySceneCleaning.h"

#include "engine/Scene.h"

std::shared_ptr<bc::Scene> GamePlaySceneCleaning::createScene() {
    auto scene = bc::Scene::createWithPhysics();
    if (auto layer = GamePlaySceneCleaning::create(scene->physicsWorld())) scene->addChild(layer);
    return scene;
}

std::shared_ptr<GamePlaySceneCleaning> GamePlaySceneCleaning::create(bc::PhysicsWorld* world) {
    auto layer = std::make_shared<GamePlaySceneCleaning>();
    return layer->init(world) ? layer : nullptr;
}

bool GamePlaySceneCleaning::init(bc::PhysicsWorld* world) {
    world_ = world;
    return true;
}
