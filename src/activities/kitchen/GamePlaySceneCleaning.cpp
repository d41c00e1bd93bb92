// Sections: creation, scene data (lookups, timelines, object groups), intro, touch handling shared by
// every kitchen stage (task buttons, pick-up, taps, moves, snap-back).
#include "activities/kitchen/GamePlaySceneCleaning.h"

#include <string>

#include "activities/IndexedName.h"
#include "common/PausedTimeline.h"
#include "activities/StageDrag.h"
#include "engine/SceneReader.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"

namespace {

// The panels' scene files, each with the timeline run on its panel.
constexpr const char kBinPanelFile[] = "cleaningBinBg.csb";
// Runs on a node inside another panel: the dustbin is a child of the bin panel, so each of the two
// has its own timeline.
constexpr const char kDustbinFile[] = "cleaningDustBin.csb";
constexpr const char kCabinetFile[] = "Cleaningcabin.csb";
constexpr const char kDishFile[] = "Cleaningdishes.csb";
constexpr const char kEggFile[] = "CleaningEggMaking.csb";
constexpr const char kTeaFile[] = "CleaningTeaMaking.csb";
constexpr const char kToasterFile[] = "CleaningTosterMaking.csb";
constexpr const char kEatingFile[] = "CleaningEating.csb";

// The spray and the cloth rest at fixed points below the cabinet, whatever the file places.
constexpr bc::Vec2 kSprayHome{791.55f, 92.39f};
constexpr bc::Vec2 kClothHome{779.4f, 69.9f};

// The glide ends 0.2 seconds before touches and the hint come back, so the hint animation does not
// start on an object that is still moving.
constexpr double kSnapBackSeconds = 0.3;
constexpr double kSnapBackUnblock = 0.5;

}  // namespace
// --- creation ---

std::shared_ptr<bc::Scene> GamePlaySceneCleaning::createScene() {
    return makeActivityScene<GamePlaySceneCleaning>();
}

std::shared_ptr<GamePlaySceneCleaning> GamePlaySceneCleaning::create(bc::PhysicsWorld* world) {
    return makeActivityLayer<GamePlaySceneCleaning>(world);
}

GamePlaySceneCleaning::GamePlaySceneCleaning() : ActivityScene(kitchenSettings()) {}

// --- scene data ---

void GamePlaySceneCleaning::initStages() {
    // One index ties a task together: button i, its enabled flag, its "btnAni" and "btnEmpty"
    // animations and entry i of the table in openTask.
    for (int i = 0; i < 4; ++i) taskButtons[i] = bc::sceneChild(root, indexed("btn", i));
    for (int j = 0; j < 2; ++j) {
        characters[j] = bc::sceneChild(root, indexed("Ch", j));
        const std::string file = indexed("cleaningCh", j) + ".csb";
        // Each character gets two timelines from the same file, so that the looped breathing can
        // go on while the other one plays or stops the acting animations.
        breathTimelines[j] = bc::SceneReader::createTimeline(file);
        breathTimelines[j]->runOn(characters[j]);
        actTimelines[j] = pausedTimeline(file, characters[j]);
    }

    // Panels are looked up before the things inside them, since each search starts from the node
    // found before it. Keep that order when adding nodes.
    binPanel = bc::sceneChild(root, "BinBg");
    binTimeline = pausedTimeline(kBinPanelFile, binPanel);
    dustbin = bc::sceneChild(binPanel, "Dustbin");
    dustbinTimeline = pausedTimeline(kDustbinFile, dustbin);
    basket = bc::sceneChild(binPanel, "baksetback");

    cabinetDust = bc::sceneChild(root, "cabnetdust");
    cabinetPanel = bc::sceneChild(root, "cabinBg");
    cabinetTimeline = pausedTimeline(kCabinetFile, cabinetPanel);
    cabinetDirt = bc::sceneChild(cabinetPanel, "dust");
    cabinetBubble = bc::sceneChild(cabinetPanel, "Bubble");

    dishPanel = bc::sceneChild(root, "dishwashBg");
    dishTimeline = pausedTimeline(kDishFile, dishPanel);
    dishPlate = bc::sceneChild(dishPanel, "plate");
    dishBubble = bc::sceneChild(dishPanel, "Bubble");
    for (int i = 0; i < 2; ++i) plateInnerItems[i] = bc::sceneChild(dishPlate, indexed("plateinneritem", i));

    eggPanel = bc::sceneChild(root, "EggMakingBg");
    pan = bc::sceneChild(eggPanel, "pan");
    eggTimeline = pausedTimeline(kEggFile, eggPanel);
    teaPanel = bc::sceneChild(root, "TeaMakingBg");
    cupBack = bc::sceneChild(teaPanel, "cupBack");
    teaTimeline = pausedTimeline(kTeaFile, teaPanel);
    toasterPanel = bc::sceneChild(root, "TosterBg");
    toasterBack = bc::sceneChild(toasterPanel, "tosterback");
    toasterTimeline = pausedTimeline(kToasterFile, toasterPanel);
    eatingPanel = bc::sceneChild(root, "EatingBg");
    for (int i = 0; i < 4; ++i) eatingTargets[i] = bc::sceneChild(eatingPanel, indexed("eatingdumm", i));
    eatingTimeline = pausedTimeline(kEatingFile, eatingPanel);

    // Each group: its objects, the panel timeline, the pick-up and hint animations, the tapped object.
    dustItems = {.objects = {binPanel, "item", 5},
                 .timeline = &binTimeline,
                 .pickUp = "DustbinHandAni",
                 .pickUpLoops = true,
                 .hint = "dustbinitemAni",
                 .indexed = false};
    // With names that take the index, picking up plate 1 plays "plateEmpty1" and its hint is
    // "plateAni1". The dust group above turns this off and plays the same animation for all five
    // items.
    plates = {.objects = {binPanel, "plate", 3},
              .timeline = &binTimeline,
              .pickUp = "plateEmpty",
              .hint = "plateAni"};
    cabinetItems = {.objects = {cabinetPanel, "cabitem", 2},
                    .timeline = &cabinetTimeline,
                    .pickUp = "cabinitemEmpty",
                    .hint = "cabinitemAni"};
    // The 0 is written into the names and indexing is off, because only object 0 is dragged here.
    // Object 1 is the tapped one and goes to rinsePlate, without a pick-up or a snap-back.
    washItems = {.objects = {dishPanel, "washitem", 2},
                 .timeline = &dishTimeline,
                 .pickUp = "dishitemEmpty0",
                 .hint = "dishitemAni0",
                 .indexed = false,
                 .tapped = 1,
                 .onTap = &GamePlaySceneCleaning::rinsePlate};
    // Objects 0 and 1 are dragged to the pan; object 2 is tapped and runs lightStove. `timeline`
    // holds the address of the member, so the group follows whatever timeline that member holds.
    eggItems = {.objects = {eggPanel, "eggitem", 3},
                .timeline = &eggTimeline,
                .pickUp = "eggEmpty",
                .hint = "eggitemAni",
                .tapped = 2,
                .onTap = &GamePlaySceneCleaning::lightStove};
    teaItems = {.objects = {teaPanel, "teaitem", 2},
                .timeline = &teaTimeline,
                .pickUp = "teaitemEmpty",
                .hint = "teaitemAni",
                .tapped = 1,
                .onTap = &GamePlaySceneCleaning::addSugar};
    toasterItems = {.objects = {toasterPanel, "tosteritem", 3},
                    .timeline = &toasterTimeline,
                    .pickUp = "tosterEmpty",
                    .hint = "tosterAni",
                    .tapped = 2,
                    .onTap = &GamePlaySceneCleaning::runToaster};
    // No tapped object is named, so it stays at -1, which matches no index, and all four items are
    // dragged.
    eatingItems = {.objects = {eatingPanel, "item", 4},
                   .timeline = &eatingTimeline,
                   .pickUp = "EatingEmpty",
                   .pickUpLoops = true,
                   .hint = "EatingAni"};
    // Homes are where snapBack sends an object. The cabinet group is left out of the loop because
    // its two homes are set by hand right below.
    for (Group* g : {&dustItems, &plates, &washItems, &eggItems, &teaItems, &toasterItems, &eatingItems})
        g->objects.readHomes();
    cabinetItems.objects[0].home = kSprayHome;
    cabinetItems.objects[1].home = kClothHome;

    scrubCount = 0;
    platesWashed = 0;
    for (auto& timeline : breathTimelines) timeline->play("Breathing", true);
}

// --- intro ---

void GamePlaySceneCleaning::introStages() {
    actTimelines[1]->play("MainAni", true);
    // Only the first task button goes live here, after a second; the rest of the activity hangs on
    // this one flag.
    bc::runOn(this, bc::steps().wait(1.0).then([this] {
        rootTimeline->play("btnAni0", true);
        taskButtonEnabled[0] = true;
    }));
}

// --- task buttons ---

void GamePlaySceneCleaning::openTask(int i) {
    // The table follows the button order, so i must be 0 to 3 and a reordered button needs its
    // entry moved too.
    static constexpr std::array<void (GamePlaySceneCleaning::*)(), 4> kOpen{
        &GamePlaySceneCleaning::openDustbin, &GamePlaySceneCleaning::openBasket,
        &GamePlaySceneCleaning::openCabinet, &GamePlaySceneCleaning::openDishes};
    (this->*kOpen[static_cast<size_t>(i)])();
}

// --- touches ---

void GamePlaySceneCleaning::pickUp(Group& group, int index) {
    playEffect(kActivityClickSound);
    TimelinePtr& timeline = *group.timeline;
    // Ends the hint that loops on this panel before the pick-up animation starts on the same
    // timeline.
    timeline->stop();
    timeline->play(group.indexed ? indexed(group.pickUp, index) : std::string(group.pickUp),
                   group.pickUpLoops);
    group.objects.pickUp(index);
}

// Clearing the flag first means a second tap cannot start the sequence again while it runs. The
// sequence itself is started by stageTouchBegan right after this call.
void GamePlaySceneCleaning::tapObject(Group& group, int index) {
    playEffect(kActivityClickSound);
    group.objects[index].enabled = false;
}

// Finds what a touch meets by asking every task button and then every object, with the enabled
// flags alone deciding which of them are live. It returns true whether or not something was hit.
bool GamePlaySceneCleaning::stageTouchBegan(const bc::Touch& /*touch*/, bc::Vec2 point) {
    for (int i = 0; i < 4; ++i) {
        if (!taskButtonEnabled[i] || !boxContains(taskButtons[i], point)) continue;
        playEffect(kActivityClickSound);
        // Stops the looped "btnAni" of the waiting button before the panel of its task is opened.
        rootTimeline->stop();
        rootTimeline->play(indexed("btnEmpty", i), false);
        openTask(i);
        taskButtonEnabled[i] = false;
    }

    // In this order; within a group by index. A pick-up ends the handling, a tap lets it go on.
    for (Group* g : groupsInTouchOrder) {
        for (int i = 0; i < g->objects.size(); ++i) {
            const StageObject& object = g->objects[i];
            if (!object.enabled || !boxContains(object.node, point)) continue;
            // Splits drags from taps: egg item 0 or 1 is picked up, while item 2 equals `tapped`
            // and runs its onTap at once. A group that names a tapped object must therefore also
            // name an onTap.
            if (i != g->tapped) {
                pickUp(*g, i);
                return true;
            }
            tapObject(*g, i);
            (this->*g->onTap)();
        }
    }
    return true;
}

bool GamePlaySceneCleaning::moveHeld(StageObject& object, bc::Vec2 point, const bc::Node* target) {
    return followFinger(object.node, point, target);
}

// Moves whatever is held and drops it the moment it meets its target, while the finger is still
// down. Groups whose objects all behave alike ask holding(); where each object has its own step,
// that object's `dragging` is tested.
void GamePlaySceneCleaning::stageTouchMoved(const bc::Touch& /*touch*/, bc::Vec2 point) {
    ObjectGroup& dust = dustItems.objects;
    if (dust.holding() && moveHeld(dust.held(), point, dustbin)) dropDust(dust.selected);
    ObjectGroup& plate = plates.objects;
    if (plate.holding() && moveHeld(plate.held(), point, basket)) dropPlate(plate.selected);

    StageObject& spray = cabinetItems.objects[0];
    if (spray.dragging && moveHeld(spray, point, cabinetDirt)) dropSpray();
    StageObject& sponge = cabinetItems.objects[1];
    // moveHeld is evaluated as an argument, so the sponge follows the finger on every move, over
    // the dirt or not; scrubStep then learns whether it met the dirt and tells when the scrub is
    // complete.
    if (sponge.dragging &&
        scrubStep(moveHeld(sponge, point, cabinetDirt), cabinetDirt, cabinetDust, false, cabinetBubble))
        finishCabinetScrub();
    StageObject& dishSponge = washItems.objects[0];
    if (dishSponge.dragging && scrubStep(moveHeld(dishSponge, point, dishPlate), plateInnerItems[0],
                                         plateInnerItems[1], true, dishBubble))
        finishDishScrub();

    // Stops at 2 because the third egg item is tapped and never dragged.
    for (int i = 0; i < 2; ++i) {
        StageObject& egg = eggItems.objects[i];
        if (egg.dragging && moveHeld(egg, point, pan)) dropEgg(i);
    }
    StageObject& kettle = teaItems.objects[0];
    if (kettle.dragging && moveHeld(kettle, point, cupBack)) dropTea();
    ObjectGroup& bread = toasterItems.objects;
    if (bread.holding() && moveHeld(bread.held(), point, toasterBack)) dropBread(bread.selected);
    ObjectGroup& food = eatingItems.objects;
    // Unlike the other groups, each item has its own target: item 2 is only accepted at
    // eatingTargets[2].
    if (food.holding() && moveHeld(food.held(), point, eatingTargets[food.selected])) dropFood(food.selected);
}

// Only a group that still holds something when the finger lifts is sent home. Effects tied to
// holding, the looping hand animation at the dustbin and the foam of the two sponges, are ended
// first.
void GamePlaySceneCleaning::stageTouchEnded(const bc::Touch& /*touch*/, bc::Vec2 /*point*/) {
    for (Group* g : groupsInTouchOrder) {
        if (!g->objects.holding()) continue;
        if (g == &dustItems) binTimeline->play("DustbinHandEmpty", false);
        if (g == &cabinetItems && cabinetBubble) cabinetBubble->setVisible(false);
        if (g == &washItems && dishBubble) dishBubble->setVisible(false);
        snapBackHeld(*g, g->objects.selected);
    }
}

// A release away from the target: the object glides home while new touches wait, then its hint
// plays again. It stays enabled, so the child can pick it up again.
void GamePlaySceneCleaning::snapBackHeld(Group& group, int index) {
    stageBusy = true;
    snapBack(group.objects[index], kSnapBackSeconds);
    // The group is captured by reference, which works because it is a member of the layer the
    // chain runs on; the index is a parameter and has to be copied.
    bc::runOn(this, bc::steps().wait(kSnapBackUnblock).then([this, &group, index] {
        stageBusy = false;
        (*group.timeline)->play(group.indexed ? indexed(group.hint, index) : std::string(group.hint), true);
    }));
}
