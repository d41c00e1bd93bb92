#include "activities/garden/GamePlaySceneGardenCleaning.h"

#include "engine/Scene.h"

std::shared_ptr<bc::Scene> GamePlaySceneGardenCleaning::createScene() {
    auto scene = bc::Scene::createWithPhysics();
    if (auto layer = GamePlaySceneGardenCleaning::create(scene->physicsWorld())) scene->addChild(layer);
    return scene;
}

std::shared_ptr<GamePlaySceneGardenCleaning> GamePlaySceneGardenCleaning::create(bc::PhysicsWorld* world) {
    auto layer = std::make_shared<GamePlaySceneGardenCleaning>();
    return layer->init(world) ? layer : nullptr;
}

bool GamePlaySceneGardenCleaning::init(bc::PhysicsWorld* world) {
    world_ = world;
    return true;
}
