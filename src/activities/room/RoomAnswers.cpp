// What the room's answers read: the buttons and objects a touch can meet, and the way from the live
// or held object or tool to its target. Only reads the stage flags.
#include "activities/room/GamePlaySceneRoomCleaning.h"
#include "activities/room/RoomTables.h"
#include "engine/Sprite.h"

using namespace room;

namespace {

// Answer groups: the task bar, the three tidying groups, then the tools of tasks 6 to 8.
constexpr int kTaskBarGroup = 0;
constexpr int kFirstTidyGroup = 1;
constexpr int kPumpGroup = 4;
constexpr int kPencilGroup = 5;
constexpr int kPillowGroup = 6;

using Kind = Answerable::Kind;

}  // namespace

void GamePlaySceneRoomCleaning::listAnswerables(Answerables& out) const {
    for (size_t g = 0; g < tidyGroups.size(); ++g) {
        const ObjectGroup& objects = *tidyGroups[g];
        for (int k = 0; k < objects.size(); ++k)
            out.push_back(
                {objects[k].node, objects[k].enabled, Kind::Object, kFirstTidyGroup + static_cast<int>(g)});
    }
    for (int k = 0; k < 2; ++k) out.push_back({pencils[k], pencilEnabled[k], Kind::Object, kPencilGroup});
    out.push_back({patch, patchEnabled, Kind::Object, kPillowGroup});
    out.push_back({needle, needleEnabled, Kind::Object, kPillowGroup});
    out.push_back({pump, pumpEnabled, Kind::Button, kPumpGroup});
    for (int i = 0; i < 8; ++i)
        out.push_back({taskButtons[i], taskButtonEnabled[i], Kind::Button, kTaskBarGroup});
}

HintWay GamePlaySceneRoomCleaning::idleWay() const {
    if (handHint && handHint->isVisible()) return {};  // the room's own hand shows the way
    for (size_t g = 0; g < tidyGroups.size(); ++g) {
        const ObjectGroup& objects = *tidyGroups[g];
        for (int k = 0; k < objects.size(); ++k)
            if (objects[k].enabled && !objects[k].dragging) return {objects[k].node, tidyTargets[g]};
    }
    // A brush comes out of its button and follows the finger that pressed it.
    if (taskButtonEnabled[kDustTask] && !dustStageActive) return {taskButtons[kDustTask], dust};
    if (taskButtonEnabled[kSpiderTask] && !spiderStageActive) return {taskButtons[kSpiderTask], spider};
    for (int k = 0; k < 2; ++k)
        if (pencilEnabled[k] && !pencilDragging[k]) return {pencils[k], paintArea};
    if (patchEnabled && !patchDragging) return {patch, pillow};
    return {};
}

HintWay GamePlaySceneRoomCleaning::heldWay() const {
    for (size_t g = 0; g < tidyGroups.size(); ++g) {
        const ObjectGroup& objects = *tidyGroups[g];
        if (objects.holding() && objects[objects.selected].enabled)
            return {objects[objects.selected].node, tidyTargets[g]};
    }
    if (dustStageActive) return {dustBrush, dust};
    if (spiderStageActive) return {spiderBrush, spider};
    for (int k = 0; k < 2; ++k)
        if (pencilDragging[k]) return {pencils[k], paintArea};
    if (patchDragging) return {patch, pillow};
    return {};
}
