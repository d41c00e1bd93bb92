#include "activities/washing/GamePlaySceneWashingcloth.h"

std::shared_ptr<bc::Scene> GamePlaySceneWashingcloth::createScene() {
    return makeActivityScene<GamePlaySceneWashingcloth>();
}

std::shared_ptr<GamePlaySceneWashingcloth> GamePlaySceneWashingcloth::create(bc::PhysicsWorld* world) {
    return makeActivityLayer<GamePlaySceneWashingcloth>(world);
}

GamePlaySceneWashingcloth::GamePlaySceneWashingcloth() : ActivityScene(washingSettings()) {}
