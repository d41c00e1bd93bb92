#include "activities/room/GamePlaySceneRoomCleaning.h"

std::shared_ptr<bc::Scene> GamePlaySceneRoomCleaning::createScene() {
    return makeActivityScene<GamePlaySceneRoomCleaning>();
}

std::shared_ptr<GamePlaySceneRoomCleaning> GamePlaySceneRoomCleaning::create(bc::PhysicsWorld* world) {
    return makeActivityLayer<GamePlaySceneRoomCleaning>(world);
}

GamePlaySceneRoomCleaning::GamePlaySceneRoomCleaning() : ActivityScene(roomSettings()) {}
