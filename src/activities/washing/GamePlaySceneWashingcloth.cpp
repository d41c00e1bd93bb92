// Sections: creation, look-ups at initialisation, the touch handlers (tests in the order the stages
// come: the boy's items, the girl's, the clothes, the press items, the iron, the hand shower), the
// snap-back shared by every group.
#include "activities/washing/GamePlaySceneWashingcloth.h"

#include "activities/IndexedName.h"
#include "common/PausedTimeline.h"
#include "activities/StageDrag.h"
#include "activities/washing/WashingSizes.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneReader.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"

namespace {

// Finds the activity's nodes and timelines, then routes touches to whichever object is enabled. A
// touch down picks up an object, moves carry it and test it against its own target, and meeting
// that target hands over to the stage's drop method while the finger may still be down. Lifting
// the finger sends a still-held object home and loops its hint again. The boy and the girl share
// one path through `Turn`, which bundles references to one character's timeline, items and
// targets. `initStages` must run before the touch handlers.
constexpr int kItemCount = 7;
/// Items 0..2 are garments, 3..5 supplies, 6 the machine's start button (tapped, never dragged).
constexpr int kStartButton = 6;
/// Where each character's items rest (the same for the boy and the girl).
constexpr bc::Vec2 kItemHomes[kItemCount] = {{141.15f, 112.82f}, {174.73f, 117.03f}, {128.53f, 121.49f},
                                             {911.81f, 401.38f}, {917.48f, 297.67f}, {913.41f, 194.09f},
                                             {579.55f, 445.53f}};
constexpr bc::Vec2 kPressHomes[3] = {{182.45f, 109.56f}, {196.66f, 113.93f}, {142.85f, 104.51f}};

// Used for both the glide and the wait after it, so touches come back as the object arrives.
constexpr double kSnapBackSeconds = 0.3;

// Names count from 0: prefix "dummy" with four slots looks up "dummy0" to "dummy3".
template <size_t N>
void lookUpTargets(std::array<bc::Node*, N>& targets, bc::Node* parent, const std::string& prefix) {
    for (size_t i = 0; i < N; ++i) targets[i] = bc::sceneChild(parent, prefix + std::to_string(i));
}

// `homes` must hold at least `group.size()` points, in item order, as the array's length is not
// checked.
void setHomes(ObjectGroup& group, const bc::Vec2* homes) {
    for (int i = 0; i < group.size(); ++i) group[i].home = homes[i];
}

}  // namespace

// --- creation ---

std::shared_ptr<bc::Scene> GamePlaySceneWashingcloth::createScene() {
    return makeActivityScene<GamePlaySceneWashingcloth>();
}

std::shared_ptr<GamePlaySceneWashingcloth> GamePlaySceneWashingcloth::create(bc::PhysicsWorld* world) {
    return makeActivityLayer<GamePlaySceneWashingcloth>(world);
}

GamePlaySceneWashingcloth::GamePlaySceneWashingcloth() : ActivityScene(washingSettings()) {}

// --- look-ups ---

void GamePlaySceneWashingcloth::initStages() {
    // The characters come first because their timelines, items and targets are all looked up
    // through them.
    boyCharacter = bc::sceneChild(root, "washingclothBoy");
    girlCharacter = bc::sceneChild(root, "washingclothGirl");
    boyTimeline = pausedTimeline("washingclothBoy.csb", boyCharacter);
    girlTimeline = pausedTimeline("washingclothGirl.csb", girlCharacter);
    boyItems = ObjectGroup(boyCharacter, "item", kItemCount);
    girlItems = ObjectGroup(girlCharacter, "item", kItemCount);
    setHomes(boyItems, kItemHomes);
    setHomes(girlItems, kItemHomes);
    lookUpTargets(boyTargets, boyCharacter, "dummy");
    lookUpTargets(girlTargets, girlCharacter, "dummy");
    if (boyCharacter) boyCharacter->setVisible(true);

    dryingClothes = ObjectGroup(root, "cloth", 6);
    // These homes are read from the nodes, whereas the machine and press items take theirs from
    // the tables above.
    dryingClothes.readHomes();
    lookUpTargets(dryingTargets, root, "dummy");

    ironPanel = bc::sceneChild(root, "ironBg");
    ironTimeline = pausedTimeline("washingclothiron.csb", ironPanel);
    pressItems = ObjectGroup(ironPanel, "pressitem", 3);
    setHomes(pressItems, kPressHomes);
    lookUpTargets(pressTargets, ironPanel, "pressdummy");
    iron = bc::sceneChild(ironPanel, "iron");
    handShower = bc::sceneChild(ironPanel, "handshower");
    ironSmoke = bc::sceneChild(ironPanel, "ironSmoke");
    ironEnabled = ironDragging = handShowerEnabled = ironSoundOn = false;
}

// Dereferences the timeline, so it needs a loaded one. Copying a `Turn` is harmless, since its
// references still reach the scene's own members.
GamePlaySceneWashingcloth::Turn GamePlaySceneWashingcloth::boyTurn() {
    return {*boyTimeline, boyItems, boyTargets, true};
}

GamePlaySceneWashingcloth::Turn GamePlaySceneWashingcloth::girlTurn() {
    return {*girlTimeline, girlItems, girlTargets, false};
}

// --- touches ---

bool GamePlaySceneWashingcloth::stageTouchBegan(const bc::Touch& /*touch*/, bc::Vec2 point) {
    for (Turn turn : {boyTurn(), girlTurn()}) {
        for (int i = 0; i < kItemCount; ++i) {
            StageObject& item = turn.items[i];
            if (!item.enabled || !boxContains(item.node, point)) continue;
            if (i != kStartButton) {
                pickUpItem(turn, i);
                return true;
            }
            playEffect(kActivityClickSound);
            runMachine(turn);
            // Once disabled, the button ignores a second tap.
            item.enabled = false;
        }
    }
    if (int cloth = dryingClothes.enabledAt(point); cloth >= 0) {
        pickUpCloth(cloth);
        return true;
    }
    if (int garment = pressItems.enabledAt(point); garment >= 0) {
        pickUpPressItem(garment);
        return true;
    }
    if (ironEnabled && boxContains(iron, point)) {
        pickUpIron();
        return true;
    }
    if (handShowerEnabled && boxContains(handShower, point)) spray();
    // Returns true even when the touch met nothing.
    return true;
}

void GamePlaySceneWashingcloth::stageTouchMoved(const bc::Touch& /*touch*/, bc::Vec2 point) {
    for (Turn turn : {boyTurn(), girlTurn()}) {
        if (!turn.items.holding()) continue;
        const int i = turn.items.selected;
        if (!followFinger(turn.items.held().node, point, targetOf(turn, i))) continue;
        // Items 0 to 2 go in as garments and the rest as supplies; index 6 cannot arrive here
        // because the start button is never picked up.
        if (i < 3)
            dropGarment(turn, i);
        else
            dropSupply(turn, i);
    }
    // Each cloth fits only the target with its own index: cloth 2 must meet "dummy2".
    if (dryingClothes.holding() &&
        followFinger(dryingClothes.held().node, point, dryingTargets[static_cast<size_t>(dryingClothes.selected)]))
        dropCloth(dryingClothes.selected);
    if (pressItems.holding() &&
        followFinger(pressItems.held().node, point, pressTargets[static_cast<size_t>(pressItems.selected)]))
        layGarment(pressItems.selected);
    if (ironDragging) moveIron(point);
}

// Targets are tested during moves, so lifting the finger makes no last drop test. Clearing
// `ironSoundOn` here covers every lift, whether or not the iron was held.
void GamePlaySceneWashingcloth::stageTouchEnded(const bc::Touch& /*touch*/, bc::Vec2 /*point*/) {
    ironSoundOn = false;
    for (Turn turn : {boyTurn(), girlTurn()})
        if (turn.items.holding()) snapBackHeld(turn.items, turn.timeline, "itemAni", true);
    if (dryingClothes.holding()) snapBackHeld(dryingClothes, *rootTimeline, "itemAni", false);
    if (pressItems.holding()) snapBackHeld(pressItems, *ironTimeline, "pressitem", false);
    if (ironDragging) releaseIron();
}

// --- snap-back ---

void GamePlaySceneWashingcloth::snapBackHeld(ObjectGroup& group, bc::Timeline& timeline, const char* hint,
                                             bool restScales) {
    stopAllEffect();
    stageBusy = true;
    snapBack(group.held(), kSnapBackSeconds);
    // `group` and `timeline` are captured by reference, so they must outlive the wait. `selected`
    // is read only when the wait ends, so it must not change before then. For the boy's item 4,
    // 0.3 s pass, its scale returns to `kRestScale4`, `stageBusy` clears and "itemAni4" loops.
    bc::runOn(this, bc::steps().wait(kSnapBackSeconds).then([this, &group, &timeline, hint, restScales] {
        const int i = group.selected;
        // Only the machine turns ask for this, and only items 4 and 5 have a rest scale to
        // restore.
        if (restScales && group[i].node) {
            if (i == 4) group[i].node->setScale(washing::kRestScale4);
            if (i == 5) group[i].node->setScale(washing::kRestScale5);
        }
        stageBusy = false;
        timeline.play(indexed(hint, i), true);
    }));
}

void GamePlaySceneWashingcloth::burst() {
    if (DressUpEnd) DressUpEnd->resetSystem();
}
