// Tasks 4, 5 and 7: a tool rubbed over its target until the progress bar is full.
//
// The dust brush (task 4) and the spider brush (task 5) come out when their button is pressed and
// follow the finger that pressed it; the pencils (task 7) are picked up where they lie, red first,
// then green. Each move of a live tool over its target counts: the dirt fades or the colour comes
// one step, and the bar fills. The move after the bar is full finishes the task. Lifting the finger
// before that sends the tool home and keeps the progress, so a new stroke goes on from there.
#include "activities/OpacityStep.h"
#include "activities/StageDrag.h"
#include "activities/room/GamePlaySceneRoomCleaning.h"
#include "activities/room/RoomTables.h"
#include "engine/ParticleSystem.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"

using namespace room;

// --- taking a tool ---

void GamePlaySceneRoomCleaning::takeOutBrush(int task) {
    const bool dustTask = task == kDustTask;
    (dustTask ? dustStageActive : spiderStageActive) = true;
    if (taskButtonIcons[task]) taskButtonIcons[task]->setVisible(false);
    bc::Node* brush = dustTask ? dustBrush : spiderBrush;
    if (brush) brush->setVisible(true);
    showHandAt(dustTask ? kDustHand : kSpiderHand);
}

void GamePlaySceneRoomCleaning::armPencil(int k) {
    rootTimeline->play(k == 0 ? "pencilAni1" : "pencilAni2", true);
    pencilEnabled[k] = true;
}

void GamePlaySceneRoomCleaning::takePencil(int k) {
    playEffect(kActivityClickSound);
    rootTimeline->gotoFrameAndPause(kPencilRestFrames[k]);
    pencilDragging[k] = true;
    showHandAt(kPencilHand);
}

// --- rubbing ---

void GamePlaySceneRoomCleaning::dragScrubTools(bc::Vec2 point) {
    if (taskButtonEnabled[kDustTask] && dustStageActive && scrubMove(dustScrub, point)) brushDone(kDustTask);
    if (taskButtonEnabled[kSpiderTask] && spiderStageActive && scrubMove(spiderScrub, point))
        brushDone(kSpiderTask);
    for (int k = 0; k < 2; ++k)
        if (pencilEnabled[k] && pencilDragging[k] && scrubMove(pencilScrubs[k], point)) pencilDone(k);
}

bool GamePlaySceneRoomCleaning::scrubMove(ScrubTool& scrub, bc::Vec2 point) {
    const bool over = followFinger(scrub.tool, point, scrub.target);
    trailParticles()->stopSystem();
    if (!over) return false;  // a sound or puff already running keeps running

    hideHand();
    if (!scrubSoundOn) {
        scrubSoundOn = true;
        playEffect(scrub.sound, true);
    }
    if (scrub.particles && !scrub.particles->isActive()) scrub.particles->resetSystem();

    if (scrubProgress.rub()) return true;
    stepOpacity(scrub.layer, scrub.step);
    if (progressFill) progressFill->setScaleX(scrubProgress.progress());
    if (progressBar) progressBar->setVisible(true);
    return false;
}

// --- a task finished ---

void GamePlaySceneRoomCleaning::scrubDone(ScrubTool& scrub) {
    stopAllEffect();
    scrubProgress.reset();
    if (progressFill) progressFill->setScaleX(0);
    if (progressBar) progressBar->setVisible(false);
    scrubSoundOn = false;

    if (scrub.layer) scrub.layer->setOpacity(scrub.finalOpacity);
    if (scrub.particles) scrub.particles->stopSystem();

    playEffect(kCompletionSound);
    burstParticles()->resetSystem();
}

// The brush glides home and goes back into its button; the next task's button becomes live.
void GamePlaySceneRoomCleaning::brushDone(int task) {
    const bool dustTask = task == kDustTask;
    ScrubTool& scrub = dustTask ? dustScrub : spiderScrub;
    scrubDone(scrub);
    taskButtonEnabled[task] = false;
    (dustTask ? dustStageActive : spiderStageActive) = false;
    bc::runOn(scrub.tool, bc::steps()
                              .run(bc::act::moveTo(kGlideHome, scrub.home))
                              .wait(0.2)
                              .then([this, task, &scrub] {
                                  taskButtonIcons[task]->setVisible(true);
                                  scrub.tool->setVisible(false);
                              })
                              .wait(0.2)
                              .then([this] { praise(); })
                              .wait(1.0)
                              .then([this, task] { makeButtonLive(task + 1); }));
}

void GamePlaySceneRoomCleaning::pencilDone(int k) {
    scrubDone(pencilScrubs[k]);
    pencilEnabled[k] = false;
    pencilDragging[k] = false;
    auto closing = bc::steps().run(bc::act::moveTo(kGlideHome, kPencilHomes[k])).wait(0.2).then([this] { praise(); });
    if (k == 0) {
        closing.wait(1.0).then([this] { armPencil(1); });
    } else {
        closing.wait(0.8)
            .then([this] { rootTimeline->play("coloringScreenGo", false); })
            .wait(1.0)
            .then([this] { makeButtonLive(kPillowTask); });
    }
    bc::runOn(pencils[k], closing);
}

// --- a tool let go before its task is done ---

void GamePlaySceneRoomCleaning::releaseScrubTools() {
    if (dustStageActive) releaseBrush(kDustTask);
    if (spiderStageActive) releaseBrush(kSpiderTask);
    for (int k = 0; k < 2; ++k)
        if (pencilDragging[k]) releasePencil(k);
}

void GamePlaySceneRoomCleaning::releaseBrush(int task) {
    const bool dustTask = task == kDustTask;
    ScrubTool& scrub = dustTask ? dustScrub : spiderScrub;
    disableSceneTouch();
    (dustTask ? dustStageActive : spiderStageActive) = false;  // the button stays live
    stopAllEffect();
    scrubSoundOn = false;
    hideHand();
    if (scrub.particles) scrub.particles->stopSystem();
    bc::runOn(scrub.tool, bc::steps()
                              .run(bc::act::moveTo(kGlideHome, scrub.home))
                              .wait(0.2)
                              .then([this, task, &scrub] {
                                  taskButtonIcons[task]->setVisible(true);
                                  scrub.tool->setVisible(false);
                                  taskBarTimeline->play(task == kDustTask ? "btnAni4" : "btnAni5", true);
                                  enableSceneTouch();
                              }));
}

void GamePlaySceneRoomCleaning::releasePencil(int k) {
    ScrubTool& scrub = pencilScrubs[k];
    disableSceneTouch();
    pencilDragging[k] = false;  // the pencil stays enabled
    stopAllEffect();
    scrubSoundOn = false;
    hideHand();
    if (scrub.particles) scrub.particles->stopSystem();
    bc::runOn(scrub.tool, bc::steps().run(bc::act::moveTo(kGlideHome, scrub.home)).wait(0.2).then([this, k] {
        rootTimeline->play(k == 0 ? "pencilAni1" : "pencilAni2", true);
        enableSceneTouch();
    }));
}
