// What the garden's answers read: the tool bar, the litter, the flowers and the decoration's buttons,
// and the way from the live or held tool or object to its target. Only reads the stage flags.
#include "activities/garden/GamePlaySceneGardenCleaning.h"
#include "engine/Sprite.h"

namespace {

// Answer groups: the tool bar, the litter, the flowers, the decoration's buttons and thumbnails.
constexpr int kToolGroup = 0;
constexpr int kBinGroup = 1;
constexpr int kFlowerGroup = 2;
constexpr int kDecorationGroup = 3;
constexpr int kDigger = 3;

using Kind = Answerable::Kind;

}  // namespace

const bc::Node* GamePlaySceneGardenCleaning::toolTarget(int i) const {
    switch (i) {
        case 1:
            return grassPatch;
        case 2:
            return dirtPatch;
        case kDigger:
            return digHole;
        default:
            return nullptr;
    }
}

void GamePlaySceneGardenCleaning::listAnswerables(Answerables& out) const {
    for (int i = 0; i < binItems.size(); ++i)
        out.push_back({binItems[i].node, binItems[i].enabled, Kind::Object, kBinGroup});
    for (int k = 0; k < flowerItems.size(); ++k)
        out.push_back({flowerItems[k].node, flowerItems[k].enabled, Kind::Object, kFlowerGroup});
    for (int i = 0; i < tools.size(); ++i) {
        const bool live = tools[i].enabled || (i == kDigger && digAgainEnabled);
        out.push_back({tools[i].node, live, Kind::Button, kToolGroup});
    }
    // The decoration's arrows and thumbnails take a touch whenever they are seen.
    out.push_back({doneButton, doneEnabled, Kind::Button, kDecorationGroup});
    for (int c = 0; c < kCategories; ++c)
        out.push_back({categoryButtons[c], categoryEnabled[c], Kind::Button, kDecorationGroup});
    for (bc::Node* arrow : gridArrows) out.push_back({arrow, true, Kind::Button, kDecorationGroup});
    for (const auto& pages : thumbnails)
        for (const auto& page : pages)
            for (bc::Sprite* thumbnail : page)
                out.push_back({thumbnail, true, Kind::Object, kDecorationGroup});
}

HintWay GamePlaySceneGardenCleaning::idleWay() const {
    for (int i = 1; i < tools.size(); ++i)
        if (tools[i].enabled && !tools[i].dragging) return {tools[i].node, toolTarget(i)};
    if (digAgainEnabled && !digAgainDragging) return {tools[kDigger].node, digHole};
    for (const ObjectGroup* objects : {&binItems, &flowerItems})
        for (int i = 0; i < objects->size(); ++i)
            if ((*objects)[i].enabled && !(*objects)[i].dragging)
                return {(*objects)[i].node, objects == &binItems ? dustbin : digHole};
    return {};
}

HintWay GamePlaySceneGardenCleaning::heldWay() const {
    for (int i = 1; i < tools.size(); ++i)
        if (tools[i].dragging) return {tools[i].node, toolTarget(i)};
    if (digAgainDragging) return {tools[kDigger].node, digHole};
    if (binItems.holding()) return {binItems[binItems.selected].node, dustbin};
    if (flowerItems.holding()) return {flowerItems[flowerItems.selected].node, digHole};
    if (thumbDragging) return {dragThumb, decoTargets[static_cast<size_t>(currentCategory)]};
    return {};
}
