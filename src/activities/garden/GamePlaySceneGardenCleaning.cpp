#include "activities/garden/GamePlaySceneGardenCleaning.h"

std::shared_ptr<bc::Scene> GamePlaySceneGardenCleaning::createScene() {
    return makeActivityScene<GamePlaySceneGardenCleaning>();
}

std::shared_ptr<GamePlaySceneGardenCleaning> GamePlaySceneGardenCleaning::create(bc::PhysicsWorld* world) {
    return makeActivityLayer<GamePlaySceneGardenCleaning>(world);
}

GamePlaySceneGardenCleaning::GamePlaySceneGardenCleaning() : ActivityScene(gardenSettings()) {}
