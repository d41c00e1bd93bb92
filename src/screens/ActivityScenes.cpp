/*
 * Maps a scene number to a newly created scene of the matching activity by calling that activity's
 * own createScene.
 */
#include "screens/ActivityScenes.h"

#include "activities/garden/GamePlaySceneGardenCleaning.h"
#include "activities/kitchen/GamePlaySceneCleaning.h"
#include "activities/room/GamePlaySceneRoomCleaning.h"
#include "activities/washing/GamePlaySceneWashingcloth.h"
#include "engine/Scene.h"

std::shared_ptr<bc::Scene> createActivityScene(unsigned sceneNumber) {
    // The cases cover the range isActivity accepts, 1 to 4, so a new activity needs the enum, that
    // range and a case here.
    switch (sceneNumber) {
        case kRoomScene:
            return GamePlaySceneRoomCleaning::createScene();
        case kKitchenScene:
            return GamePlaySceneCleaning::createScene();
        case kWashingScene:
            return GamePlaySceneWashingcloth::createScene();
        case kGardenScene:
            return GamePlaySceneGardenCleaning::createScene();
        default:
            return nullptr;
    }
}
