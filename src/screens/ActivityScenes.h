// The four activities by scene number, as the selection's boards and the level-up popup open them.
#pragma once

#include <memory>

namespace bc {
class Scene;
}  // namespace bc

/// Activities by scene number: 1 room, 2 kitchen, 3 washing, 4 garden.
enum : unsigned { kRoomScene = 1, kKitchenScene = 2, kWashingScene = 3, kGardenScene = 4 };

/// True when `sceneNumber` names an activity.
constexpr bool isActivity(unsigned sceneNumber) {
    return sceneNumber >= kRoomScene && sceneNumber <= kGardenScene;
}

/// A new scene of the activity `sceneNumber`; null for any other number.
std::shared_ptr<bc::Scene> createActivityScene(unsigned sceneNumber);
