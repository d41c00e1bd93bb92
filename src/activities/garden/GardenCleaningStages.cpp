// The garden's cleaning stages, in playing order: 1 the bin (litter into the dustbin), 2 and 3 the
// grass and the dirt worn away by rubbing the cutter and the brush, 4 the hole dug in two steps.
#include "activities/OpacityStep.h"
#include "activities/StageDrag.h"
#include "activities/garden/GamePlaySceneGardenCleaning.h"
#include "activities/garden/GardenSizes.h"
#include "activities/garden/GardenSounds.h"
#include "engine/Timeline.h"

using namespace garden;

namespace {

// Runs the cleaning stages from touch moves and timed steps. A held object is tested against its
// target on each move, so a drop, a rub or a dig happens while the finger is still down. Finishing
// a stage closes the flags of the object used and queues sounds, a cheer and pauses; the last
// queued step opens the next tool or item, which is what keeps the stages in order. A release
// short of the target sends the object home and leaves it live for another try.
constexpr int kCutter = 1;
constexpr int kBrush = 2;
constexpr int kDigger = 3;

// The cutter and the brush are drawn large: small in the tool bar, bigger while held.
constexpr float kCutterRestScale = 0.26f;
constexpr float kCutterHeldScale = 0.7f;
constexpr float kBrushRestScale = 0.25f;
constexpr float kBrushHeldScale = 0.6f;

// A patch fades by one step a counted move; below this opacity the next move finishes it.
constexpr int kPatchFinishedBelow = 21;
// The brush plays its sound on every this-many-th counted move over the dirt.
constexpr int kBrushSoundEvery = 40;

// Only meant for the cutter and the brush: any other index gets the brush's scale, so releaseTool
// leaves the digging tool out before calling it.
float restScale(int tool) {
    return tool == kCutter ? kCutterRestScale : kBrushRestScale;
}

}  // namespace

// --- stage 1, bin ---

void GamePlaySceneGardenCleaning::tapBinTool() {
    replay(rootTimeline, "btnEmpty0", false);
    // Closed at once, so that a second tap cannot queue the panel's entrance again.
    tools[0].enabled = false;
    // The panel starts to come in after 0.3333 s and the litter can be picked up 1 s later, 1.3333
    // s after the tap, once the entrance has had its time.
    bc::runOn(this, bc::steps()
                        .wait(0.3333)
                        .then([this] { binTimeline->play("DustBinCome", false); })
                        .wait(1)
                        .then([this] {
                            binTimeline->play("dustbinitemAni", true);
                            binItems.enableRemaining();
                        }));
}

void GamePlaySceneGardenCleaning::pickUpBinItem(int i) {
    playEffect(kActivityClickSound);
    // The hand animation takes over the timeline that loops "dustbinitemAni", so both the drop and
    // the release have to start that loop again.
    replay(binTimeline, "DustbinHandAni", true);
    binItems.pickUp(i);
}

void GamePlaySceneGardenCleaning::moveBinItem(bc::Vec2 point) {
    // The first move on which the boxes meet drops the item; the child need not lift the finger
    // over the dustbin.
    if (followFinger(binItems.held().node, point, dustbin)) dropBinItem(binItems.selected);
}

void GamePlaySceneGardenCleaning::dropBinItem(int i) {
    StageObject& item = binItems[i];
    binTimeline->play("DustbinHandEmpty", false);
    stageBusy = true;
    // Has to be set before allDone() is asked below, or the ninth item would not count and the
    // stage would not end.
    item.done = true;
    acceptDrop(item);
    item.node->setVisible(false);
    // Every item has its own drop animation, picked by index: item 4 plays "itemDrop4".
    dustbinTimeline->play("itemDrop" + std::to_string(i), false);
    playEffect(kBinDropSound);

    // Nothing can put another item away while the stage is busy, so the last drop is known now.
    bc::Steps after = bc::steps().wait(1).then([this] {
        playEffect(kDoneSound);
        cheer();
    });
    // Steps are added to `after` itself, so the result can be ignored. An ordinary drop keeps the
    // stage busy for 1 + 2 = 3 s; the last one adds two more waits of 1 s and frees it after 5 s,
    // when the cutter opens.
    after.wait(2);
    if (binItems.allDone()) {
        after.wait(1)
            .then([this] { binTimeline->play("RemoveBin", false); })
            .wait(1)
            .then([this] {
                stageBusy = false;
                rootTimeline->play("btnAni1", true);
                tools[kCutter].enabled = true;
            });
    } else {
        after.then([this] {
            stageBusy = false;
            binTimeline->play("dustbinitemAni", true);
        });
    }
    bc::runOn(this, after);
}

void GamePlaySceneGardenCleaning::releaseBinItem() {
    stopAllEffect();
    binTimeline->play("DustbinHandEmpty", false);
    stageBusy = true;
    snapBack(binItems.held(), kGlideHome);
    // This wait is a fixed 0.5 s, not kGlideHome as in releaseTool; when the glide time changes,
    // this one has to be checked by hand so that the stage stays busy until the item is home.
    bc::runOn(this, bc::steps().wait(0.5).then([this] {
        stageBusy = false;
        binTimeline->play("dustbinitemAni", true);
    }));
}

// --- tools: pick-up and release (cutter, brush, digging tool) ---

void GamePlaySceneGardenCleaning::pickUpTool(int i) {
    replay(rootTimeline, "btnEmpty" + std::to_string(i), false);
    // The digging tool keeps its size; only the cutter and the brush grow, and restScale shrinks
    // them again.
    if (i == kCutter) tools[i].node->setScale(kCutterHeldScale);
    if (i == kBrush) tools[i].node->setScale(kBrushHeldScale);
    tools.pickUp(i);
}

void GamePlaySceneGardenCleaning::releaseTool() {
    // Copied because the step below runs later and must still refer to the tool let go now.
    const int i = tools.selected;
    stopAllEffect();
    stageBusy = true;
    // Only the hold ends; `enabled` stays set, so the tool can be picked up again and the patch
    // goes on fading from where it was.
    tools[i].dragging = false;
    cutterGrass->setVisible(false);
    brushDust->setVisible(false);
    glideTo(tools[i].node, tools[i].home, kGlideHome);
    // The tool shrinks only after it has arrived, and its hint loop restarts in the same step that
    // clears the busy flag.
    bc::runOn(this, bc::steps().wait(kGlideHome).then([this, i] {
        if (i != kDigger) tools[i].node->setScale(restScale(i));
        stageBusy = false;
        rootTimeline->play("btnAni" + std::to_string(i), true);
    }));
}

// --- stages 2 and 3, the grass and the dirt ---

void GamePlaySceneGardenCleaning::rubPatch(int tool, bc::Vec2 point) {
    bc::Node* patch = tool == kCutter ? grassPatch : dirtPatch;
    // Off the patch, the effects stop and the tool stays held. On it, the opacity decides: a patch
    // at 21 is still worn, one at 20 is finished by this move.
    if (!followFinger(tools[tool].node, point, patch))
        leavePatch(tool);
    else if (patch->opacity() >= kPatchFinishedBelow)
        wearPatch(tool);
    else
        finishPatch(tool);
}

void GamePlaySceneGardenCleaning::leavePatch(int tool) {
    if (tool == kCutter) {
        stopAllEffect();
        cutterSoundOn = false;
        cutterGrass->setVisible(false);
    } else {
        // The count starts over each time the brush leaves the dirt: after 39 moves and a slip off
        // the edge, the sound needs 40 new ones.
        brushMoves = 0;
        brushDust->setVisible(false);
    }
}

void GamePlaySceneGardenCleaning::wearPatch(int tool) {
    bc::Node* patch = tool == kCutter ? grassPatch : dirtPatch;
    if (tool == kCutter) {
        cutterGrass->setVisible(true);
        // The cutter sound loops, so it is started once per stretch of rubbing; without the flag
        // each move would start another loop.
        if (!cutterSoundOn) {
            cutterSoundOn = true;
            playEffect(kCutterSound, true);
        }
    } else {
        brushDust->setVisible(true);
        // Plays on the 40th, 80th, 120th counted move and so on.
        if (++brushMoves % kBrushSoundEvery == 0) playEffect(kBrushSound);
    }
    stepOpacity(patch, -1);
}

void GamePlaySceneGardenCleaning::finishPatch(int tool) {
    StageObject& held = tools[tool];
    stopAllEffect();
    (tool == kCutter ? grassPatch : dirtPatch)->setOpacity(0);
    // With the hold cleared here, the rest of this touch no longer moves the tool, and its end
    // does not run releaseTool, which would start this tool's hint again.
    held.dragging = false;
    held.enabled = false;
    cutterGrass->setVisible(false);
    if (tool == kCutter) {
        cutterSoundOn = false;
    } else {
        brushDust->setVisible(false);
        brushMoves = 0;
    }
    glideTo(held.node, held.home, kGlideHome);
    held.node->setScale(restScale(tool));

    // The cutter (1) opens the brush (2), and the brush opens the digging tool (3), each 1 + 2 = 3
    // s after its patch is finished.
    const int next = tool + 1;
    bc::runOn(this, bc::steps()
                        .wait(1)
                        .then([this] {
                            playEffect(kDoneSound);
                            cheer();
                        })
                        .wait(2)
                        .then([this, next] {
                            rootTimeline->play("btnAni" + std::to_string(next), true);
                            tools[next].enabled = true;
                        }));
}

// --- stage 4, digging ---

bc::Steps GamePlaySceneGardenCleaning::diggingSteps() {
    // Returned without being run, so each hole can add its own ending. The two sound loops of 2.5
    // s, each after a 0.5 s pause, take 6 s; then the tool shows again, the cheer follows at
    // 6.3333 s, and the caller's steps start at 7.8333 s.
    bc::Steps dig;
    dig.wait(0.5)
        .then([this] { playEffect(kDiggingSound, true); })
        .wait(2.5)
        .then([this] { stopAllEffect(); })
        .wait(0.5)
        .then([this] { playEffect(kDiggingSound, true); })
        .wait(2.5)
        .then([this] {
            stopAllEffect();
            tools[kDigger].node->setVisible(true);
        })
        .wait(0.3333)
        .then([this] {
            playEffect(kDoneSound);
            cheer();
        })
        .wait(1.5);
    return dig;
}

void GamePlaySceneGardenCleaning::moveDigTool(bc::Vec2 point) {
    if (followFinger(tools[kDigger].node, point, digHole)) digFirstHole();
}

void GamePlaySceneGardenCleaning::digFirstHole() {
    StageObject& digger = tools[kDigger];
    digger.dragging = false;
    digger.enabled = false;
    digger.node->setVisible(false);
    // Put home without a glide while hidden, so that it is already in the tool bar when
    // diggingSteps shows it again.
    digger.node->setPosition(digger.home);
    rootTimeline->play("DiggingWorking0", false);
    bc::Steps dig = diggingSteps();
    dig.then([this] {
        rootTimeline->play("btnAniAgain3", true);
        // The second dig opens through this flag and not through `enabled`, which keeps its moves
        // and release apart from those of the first.
        digAgainEnabled = true;
    });
    bc::runOn(this, dig);
}

void GamePlaySceneGardenCleaning::pickUpDigAgain() {
    replay(rootTimeline, "btnEmptyAgain3", false);
    // Does not go through tools.pickUp, so the touch's end calls releaseDigAgain and not
    // releaseTool.
    digAgainDragging = true;
}

void GamePlaySceneGardenCleaning::moveDigAgain(bc::Vec2 point) {
    if (followFinger(tools[kDigger].node, point, digHole)) digSecondHole();
}

void GamePlaySceneGardenCleaning::digSecondHole() {
    StageObject& digger = tools[kDigger];
    // Both flags close before the steps start, so the hole cannot be dug a third time while they
    // run.
    digAgainEnabled = false;
    digAgainDragging = false;
    digger.node->setVisible(false);
    digger.node->setPosition(digger.home);
    rootTimeline->play("DiggingWorking1", false);
    bc::Steps dig = diggingSteps();
    // The buttons leave 7.8333 s after the drop, the first flower item comes in 1 s later, and it
    // can be picked up 1 s after that. Only item 0 is opened here.
    dig.then([this] { rootTimeline->play("RemoveButton", false); })
        .wait(1)
        .then([this] { flowerTimeline->play("floweritemCome0", false); })
        .wait(1)
        .then([this] {
            playEffect(kSeedsSound);
            flowerTimeline->play("floweritemAni0", true);
            flowerItems[0].enabled = true;
        });
    bc::runOn(this, dig);
}

void GamePlaySceneGardenCleaning::releaseDigAgain() {
    StageObject& digger = tools[kDigger];
    stopAllEffect();
    stageBusy = true;
    // digAgainEnabled stays set, so the child can try again; the hint that returns is
    // "btnAniAgain3", the one for the second dig.
    digAgainDragging = false;
    glideTo(digger.node, digger.home, kGlideHome);
    bc::runOn(this, bc::steps().wait(kGlideHome).then([this] {
        stageBusy = false;
        rootTimeline->play("btnAniAgain3", true);
    }));
}
