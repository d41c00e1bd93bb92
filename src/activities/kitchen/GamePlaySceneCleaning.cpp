#include "activities/kitchen/GamePlaySceneCleaning.h"

std::shared_ptr<bc::Scene> GamePlaySceneCleaning::createScene() {
    return makeActivityScene<GamePlaySceneCleaning>();
}

std::shared_ptr<GamePlaySceneCleaning> GamePlaySceneCleaning::create(bc::PhysicsWorld* world) {
    return makeActivityLayer<GamePlaySceneCleaning>(world);
}

GamePlaySceneCleaning::GamePlaySceneCleaning() : ActivityScene(kitchenSettings()) {}
