// What the kitchen's answers read: the task buttons and the objects of every group, and the way from
// the live or held object to its target. Only reads the stage flags.
#include "activities/kitchen/GamePlaySceneCleaning.h"

namespace {

// Answer groups: the task buttons, then the object groups in the order the touch handler tests them.
constexpr int kTaskButtonGroup = 0;

using Kind = Answerable::Kind;

}  // namespace

const bc::Node* GamePlaySceneCleaning::answerTarget(const Group& group, int i) const {
    if (i == group.tapped) return nullptr;
    if (&group == &dustItems) return dustbin;
    if (&group == &plates) return basket;
    if (&group == &cabinetItems) return cabinetDirt;
    if (&group == &washItems) return dishPlate;
    if (&group == &eggItems) return pan;
    if (&group == &teaItems) return cupBack;
    if (&group == &toasterItems) return toasterBack;
    return eatingTargets[static_cast<size_t>(i)];
}

void GamePlaySceneCleaning::listAnswerables(Answerables& out) const {
    const auto& groups = groupsInTouchOrder;
    for (size_t g = 0; g < groups.size(); ++g) {
        const ObjectGroup& objects = groups[g]->objects;
        for (int i = 0; i < objects.size(); ++i)
            out.push_back({objects[i].node, objects[i].enabled,
                           i == groups[g]->tapped ? Kind::Button : Kind::Object, static_cast<int>(g) + 1});
    }
    for (int i = 0; i < 4; ++i)
        out.push_back({taskButtons[i], taskButtonEnabled[i], Kind::Button, kTaskButtonGroup});
}

HintWay GamePlaySceneCleaning::idleWay() const {
    for (const Group* g : groupsInTouchOrder)
        for (int i = 0; i < g->objects.size(); ++i)
            if (g->objects[i].enabled && !g->objects[i].dragging && i != g->tapped)
                return {g->objects[i].node, answerTarget(*g, i)};
    return {};
}

HintWay GamePlaySceneCleaning::heldWay() const {
    for (const Group* g : groupsInTouchOrder)
        if (g->objects.holding())
            return {g->objects[g->objects.selected].node, answerTarget(*g, g->objects.selected)};
    return {};
}
