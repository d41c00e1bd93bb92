// What the washing's answers read: the two turns' garments, supplies and start button, the clothes to
// hang and to iron, the iron and the spray, and the way from the live or held one to its target.
// Only reads the stage flags.
#include "activities/washing/GamePlaySceneWashingcloth.h"

namespace {

// A turn's items: garments 0 to 2 go into the door (its target 0), supplies 3 to 5 onto targets 1 to
// 3, item 6 is the start button.
constexpr int kTurnItems = 7;
constexpr int kStartItem = 6;
constexpr int kIroningGroup = 5;

using Kind = Answerable::Kind;

const bc::Node* turnTarget(const std::array<bc::Node*, 4>& targets, int item) {
    return item == kStartItem ? nullptr : targets[static_cast<size_t>(item < 3 ? 0 : item - 2)];
}

}  // namespace

void GamePlaySceneWashingcloth::listAnswerables(Answerables& out) const {
    int group = 1;
    for (const ObjectGroup* items : {&boyItems, &girlItems}) {
        for (int i = 0; i < items->size() && i < kTurnItems; ++i)
            out.push_back({(*items)[i].node, (*items)[i].enabled,
                           i == kStartItem ? Kind::Button : Kind::Object, group});
        ++group;
    }
    for (const ObjectGroup* clothes : {&dryingClothes, &pressItems}) {
        for (int i = 0; i < clothes->size(); ++i)
            out.push_back({(*clothes)[i].node, (*clothes)[i].enabled, Kind::Object, group});
        ++group;
    }
    out.push_back({iron, ironEnabled, Kind::Object, kIroningGroup});
    out.push_back({handShower, handShowerEnabled, Kind::Button, kIroningGroup});
}

HintWay GamePlaySceneWashingcloth::idleWay() const {
    for (const auto& [items, targets] :
         {std::pair{&boyItems, &boyTargets}, std::pair{&girlItems, &girlTargets}})
        for (int i = 0; i < items->size() && i < kStartItem; ++i)
            if ((*items)[i].enabled && !(*items)[i].dragging)
                return {(*items)[i].node, turnTarget(*targets, i)};
    for (int i = 0; i < dryingClothes.size(); ++i)
        if (dryingClothes[i].enabled && !dryingClothes[i].dragging)
            return {dryingClothes[i].node, dryingTargets[static_cast<size_t>(i)]};
    for (int i = 0; i < pressItems.size(); ++i)
        if (pressItems[i].enabled && !pressItems[i].dragging)
            return {pressItems[i].node, pressTargets[static_cast<size_t>(i)]};
    if (ironEnabled && !ironDragging) return {iron, pressTargets[static_cast<size_t>(pressItems.selected)]};
    return {};
}

HintWay GamePlaySceneWashingcloth::heldWay() const {
    for (const auto& [items, targets] :
         {std::pair{&boyItems, &boyTargets}, std::pair{&girlItems, &girlTargets}})
        if (items->holding()) return {(*items)[items->selected].node, turnTarget(*targets, items->selected)};
    if (dryingClothes.holding())
        return {dryingClothes[dryingClothes.selected].node,
                dryingTargets[static_cast<size_t>(dryingClothes.selected)]};
    if (pressItems.holding())
        return {pressItems[pressItems.selected].node, pressTargets[static_cast<size_t>(pressItems.selected)]};
    if (ironDragging) return {iron, pressTargets[static_cast<size_t>(pressItems.selected)]};
    return {};
}
