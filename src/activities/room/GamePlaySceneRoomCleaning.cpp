#include "activities/room/GamePlaySceneRoomCleaning.h"

#include "engine/Scene.h"

std::shared_ptr<bc::Scene> GamePlaySceneRoomCleaning::createScene() {
    auto scene = bc::Scene::createWithPhysics();
    if (auto layer = GamePlaySceneRoomCleaning::create(scene->physicsWorld())) scene->addChild(layer);
    return scene;
}

std::shared_ptr<GamePlaySceneRoomCleaning> GamePlaySceneRoomCleaning::create(bc::PhysicsWorld* world) {
    auto layer = std::make_shared<GamePlaySceneRoomCleaning>();
    return layer->init(world) ? layer : nullptr;
}

bool GamePlaySceneRoomCleaning::init(bc::PhysicsWorld* world) {
    world_ = world;
    return true;
}
