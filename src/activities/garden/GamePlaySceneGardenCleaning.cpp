// Sections: creation, initialisation (lookups, timelines), intro, touch routing, timeline helpers.
// The stages themselves are in GardenCleaningStages.cpp and GardenFlowersAndDecoration.cpp.
#include "activities/garden/GamePlaySceneGardenCleaning.h"

#include "common/PausedTimeline.h"
#include "activities/StageDrag.h"
#include "engine/SceneReader.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"

namespace {

// Sets the garden up and passes each touch to the stage whose flags are open. Set-up finds the
// nodes first, since the timelines are made for them, and the intro then opens the bin tool alone.
// A touch-begin is tested against the live tools, then the litter, the flowers and the decoration;
// moves and the end go to whatever is marked as held. The stages change those flags themselves, so
// a piece of litter dropped during a move is no longer held when the touch ends.
constexpr const char kBinPanelFile[] = "GardencleaningBinBg.csb";
constexpr const char kDustbinFile[] = "GardencleaningDustBin.csb";
constexpr const char kFlowerPanelFile[] = "GardenFlower.csb";
constexpr const char kDecoPanelFile[] = "GardenDecoBg.csb";
constexpr const char kHandPanelFile[] = "GardenDecoHandindication.csb";

// The flower items wait on one spot at the bottom right, one after the other.
constexpr bc::Vec2 kFlowerHomes[GamePlaySceneGardenCleaning::kFlowerItems] = {
    {867.05f, 55.49f}, {867.05f, 57.0f}, {850.72f, 113.08f}};

}  // namespace

// --- creation ---

std::shared_ptr<bc::Scene> GamePlaySceneGardenCleaning::createScene() {
    return makeActivityScene<GamePlaySceneGardenCleaning>();
}

std::shared_ptr<GamePlaySceneGardenCleaning> GamePlaySceneGardenCleaning::create(bc::PhysicsWorld* world) {
    return makeActivityLayer<GamePlaySceneGardenCleaning>(world);
}

GamePlaySceneGardenCleaning::GamePlaySceneGardenCleaning() : ActivityScene(gardenSettings()) {}

// --- initialisation ---

void GamePlaySceneGardenCleaning::initStages() {
    lookUpNodes();
    makeTimelines();
    buildGrid();
}

void GamePlaySceneGardenCleaning::lookUpNodes() {
    tools = ObjectGroup(root, "btn", 4);
    // Homes have to be read before a tool is first dragged, because a release or a finished stage
    // sends the tool back to them.
    tools.readHomes();
    grassPatch = bc::sceneChild(root, "grass");
    dirtPatch = bc::sceneChild(root, "dust");
    // These two nodes hang under the tools, so they travel with the cutter and the brush; the
    // rubbing code only shows and hides them.
    cutterGrass = bc::sceneChild(tools[1].node, "grass");
    brushDust = bc::sceneChild(tools[2].node, "dust");
    digHole = bc::sceneChild(root, "dighole0");
    characters = {bc::sceneChild(root, "Ch0"), bc::sceneChild(root, "Ch1")};

    binPanel = bc::sceneChild(root, "BinBg");
    dustbin = bc::sceneChild(binPanel, "Dustbin");
    binItems = ObjectGroup(binPanel, "item", kBinItems);
    binItems.readHomes();

    flowerPanel = bc::sceneChild(root, "flowerBg");
    flowerItems = ObjectGroup(flowerPanel, "floweritem", kFlowerItems);
    // The homes come from the table above instead of readHomes, so moving an item in the scene
    // file does not change its home.
    for (int k = 0; k < kFlowerItems; ++k) flowerItems[k].home = kFlowerHomes[k];

    decoPanel = bc::sceneChild(root, "DecoBg");
    handPanel = bc::sceneChild(decoPanel, "HandPointerBg");
    doneButton = bc::sceneChild(decoPanel, "donebutton");
    grid = bc::sceneChild(decoPanel, "grid");
    dragThumb = dynamic_cast<bc::Sprite*>(bc::sceneChild(decoPanel, "itemMove"));
    for (int c = 0; c < kCategories; ++c) {
        categoryButtons[c] = bc::sceneChild(decoPanel, "btn" + std::to_string(c));
        // The buttons count from 0 but the places from 1, and the places hang under the backdrop,
        // not the panel: category 0 pairs "btn0" with "applieditem1". The cast gives null when the
        // node is missing or is no sprite.
        decoTargets[c] = dynamic_cast<bc::Sprite*>(bc::sceneChild(backdrop, "applieditem" + std::to_string(c + 1)));
    }
    gridArrows = {bc::sceneChild(grid, "girdbtn1"), bc::sceneChild(grid, "girdbtn2")};
}

void GamePlaySceneGardenCleaning::makeTimelines() {
    for (int j = 0; j < 2; ++j) {
        const std::string file = "GardenCleaningCh" + std::to_string(j) + ".csb";
        // Each character gets two timelines from the same file, so that the breathing loop can go
        // on while the other one plays a different animation.
        breathTimelines[j] = pausedTimeline(file, characters[j]);
        actTimelines[j] = pausedTimeline(file, characters[j]);
        breathTimelines[j]->play("Breathing", true);
    }
    binTimeline = pausedTimeline(kBinPanelFile, binPanel);
    dustbinTimeline = pausedTimeline(kDustbinFile, dustbin);
    flowerTimeline = pausedTimeline(kFlowerPanelFile, flowerPanel);
    decoTimeline = pausedTimeline(kDecoPanelFile, decoPanel);
    handTimeline = pausedTimeline(kHandPanelFile, handPanel);
}

// --- intro ---

void GamePlaySceneGardenCleaning::introStages() {
    for (auto& timeline : actTimelines) timeline->play("MainAni", true);
    // The bin tool ignores taps for the first second; its flag opens together with the looping
    // hint.
    bc::runOn(this, bc::steps().wait(1).then([this] {
        rootTimeline->play("btnAni0", true);
        tools[0].enabled = true;
    }));
}

// --- touch routing ---

bool GamePlaySceneGardenCleaning::stageTouchBegan(const bc::Touch& touch, bc::Vec2 point) {
    // Tools are tested before everything else, and only live ones count. Tool 0 is tapped and
    // never dragged, so it does not end the tests; tools 1 to 3 are picked up and claim the touch.
    for (int i = 0; i < tools.size(); ++i) {
        if (!tools[i].enabled || !boxContains(tools[i].node, point)) continue;
        playEffect(kActivityClickSound);
        if (i == 0) {
            tapBinTool();  // the tap on the bin tool lets the remaining tests run
            continue;
        }
        pickUpTool(i);
        return true;
    }
    // The first dig leaves tool 3 disabled, so the loop above passes over it; the second dig has
    // its own flag and needs its own test.
    if (digAgainEnabled && boxContains(tools[3].node, point)) {
        pickUpDigAgain();
        return true;
    }
    // A negative index means that no live item lies under the point, so 0 is a valid hit.
    if (const int i = binItems.enabledAt(point); i >= 0) {
        pickUpBinItem(i);
        return true;
    }
    if (const int k = flowerItems.enabledAt(point); k >= 0) {
        pickUpFlower(k);
        return true;
    }
    return decorationTouchBegan(touch, point);
}

void GamePlaySceneGardenCleaning::stageTouchMoved(const bc::Touch& /*touch*/, bc::Vec2 point) {
    if (binItems.holding()) moveBinItem(point);
    if (tools[1].dragging) rubPatch(1, point);
    if (tools[2].dragging) rubPatch(2, point);
    if (tools[3].dragging) moveDigTool(point);
    if (digAgainDragging) moveDigAgain(point);
    if (flowerItems.holding()) moveFlower(point);
    if (thumbDragging) moveThumbnail(point);
}

void GamePlaySceneGardenCleaning::stageTouchEnded(const bc::Touch& /*touch*/, bc::Vec2 /*point*/) {
    // Cleared at every touch end, because releaseTool stops the looping cutter sound without
    // touching this flag; left set, it would keep the next rub silent.
    cutterSoundOn = false;
    if (binItems.holding()) releaseBinItem();
    if (tools.holding()) releaseTool();
    if (digAgainDragging) releaseDigAgain();
    if (flowerItems.holding()) releaseFlower();
    if (thumbDragging) releaseThumbnail();
}

// --- timeline helpers ---

void GamePlaySceneGardenCleaning::replay(const std::shared_ptr<bc::Timeline>& timeline, const std::string& name,
                                         bool loop) {
    // The cleaning stages come through here at a tap or pick-up, when a looping hint such as
    // "btnAni0" is still running on the same timeline.
    timeline->stop();
    timeline->play(name, loop);
}
