#include "activities/washing/GamePlaySceneWashingcloth.h"

#include "engine/Scene.h"

std::shared_ptr<bc::Scene> GamePlaySceneWashingcloth::createScene() {
    auto scene = bc::Scene::createWithPhysics();
    if (auto layer = GamePlaySceneWashingcloth::create(scene->physicsWorld())) scene->addChild(layer);
    return scene;
}

std::shared_ptr<GamePlaySceneWashingcloth> GamePlaySceneWashingcloth::create(bc::PhysicsWorld* world) {
    auto layer = std::make_shared<GamePlaySceneWashingcloth>();
    return layer->init(world) ? layer : nullptr;
}

bool GamePlaySceneWashingcloth::init(bc::PhysicsWorld* world) {
    world_ = world;
    return true;
}
