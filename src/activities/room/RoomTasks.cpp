// Task 6 (the air conditioner is pumped with one tap), task 8 (a patch dragged onto the pillow, then
// the needle tapped to sew it on) and the end of the room.
#include "activities/StageDrag.h"
#include "activities/room/GamePlaySceneRoomCleaning.h"
#include "activities/room/RoomTables.h"
#include "engine/ParticleSystem.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"

using namespace room;

// --- task 6: the air conditioner ---

void GamePlaySceneRoomCleaning::armPump() {
    showHandAt(kPumpHand);
    pumpEnabled = true;
}

// One tap does the whole task. The steps then run by themselves for 6.0 + 0.66666 + 1.0, about
// 7.67 seconds, before the colouring button becomes live.
void GamePlaySceneRoomCleaning::pumpAir() {
    playEffect(kActivityClickSound);
    hideHand();
    // Cleared at once rather than in the last step, so the pump no longer counts as enabled while
    // the filling runs.
    pumpEnabled = false;
    bc::runOn(this, bc::steps()
                        .then([this] {
                            playEffect(kPumpSound, true);
                            rootTimeline->play("fillAir", false);
                        })
                        .wait(6.0)
                        .then([this] { stopAllEffect(); })
                        .wait(0.66666)
                        .then([this] {
                            // The cheer has to come after stopAllEffect, which would otherwise cut
                            // the completion sound off together with the pump's.
                            burstParticles()->resetSystem();
                            playEffect(kCompletionSound);
                            praise();
                        })
                        .wait(1.0)
                        .then([this] { makeButtonLive(kColouringTask); }));
}

// --- task 8: the pillow ---

void GamePlaySceneRoomCleaning::armPatch() {
    // patchEnabled stays true through failed drags and falls only when dragPatch accepts the
    // patch, so a patch let go too early can be taken again.
    rootTimeline->play("patchAni", true);
    patchEnabled = true;
}

void GamePlaySceneRoomCleaning::takePatch() {
    playEffect(kActivityClickSound);
    // Ends the patchAni loop, so the hint is not still playing while the finger carries the patch.
    rootTimeline->gotoFrameAndPause(kPatchRestFrame);
    patchDragging = true;
    showHandAt(kPatchHand);
}

void GamePlaySceneRoomCleaning::dragPatch(bc::Vec2 point) {
    if (!patchEnabled || !patchDragging) return;
    const bool onPillow = followFinger(patch, point, pillow);
    trailParticles()->stopSystem();
    if (!onPillow) return;

    hideHand();
    // Both flags fall as soon as the patch meets the pillow, even with the finger still down.
    // Later moves then stop at the guard above, and releasePatch finds nothing held when the
    // finger lifts, so it does not send the patch home while patchMove plays.
    patchEnabled = false;
    patchDragging = false;
    bc::runOn(patch, bc::steps()
                         .then([this] {
                             rootTimeline->play("patchMove", false);
                             playEffect(kPatchSound, true);
                         })
                         .wait(1.0)
                         .then([this] {
                             stopAllEffect();
                             burstParticles()->resetSystem();
                             playEffect(kCompletionSound);
                             praise();
                         })
                         .wait(1.0)
                         .then([this] {
                             // The needle becomes live only here, two seconds after the patch was
                             // accepted.
                             rootTimeline->play("needleAni", true);
                             needleEnabled = true;
                         }));
}

// Acts only on a patch let go before it reached the pillow. Touches stay locked for the 0.2 second
// glide and the 0.2 second wait; the last step must unlock them, or the scene would go on refusing
// them.
void GamePlaySceneRoomCleaning::releasePatch() {
    if (!patchDragging) return;
    disableSceneTouch();
    patchDragging = false;
    stopAllEffect();
    scrubSoundOn = false;
    hideHand();
    bc::runOn(patch, bc::steps().run(bc::act::moveTo(kGlideHome, kPatchHome)).wait(0.2).then([this] {
        rootTimeline->play("patchAni", true);
        enableSceneTouch();
    }));
}

// Needs no more input after the tap: 3.0 + 0.3333 + 0.7 + 1.5, about 5.5 seconds, lead to
// finishActivity.
void GamePlaySceneRoomCleaning::sewPatch() {
    playEffect(kActivityClickSound);
    hideHand();
    needleEnabled = false;
    bc::runOn(this, bc::steps()
                        .then([this] {
                            playEffect(kNeedleSound, true);
                            rootTimeline->play("needleMove", false);
                        })
                        .wait(3.0)
                        .then([this] { stopAllEffect(); })
                        .wait(0.3333)
                        .then([this] {
                            burstParticles()->resetSystem();
                            playEffect(kCompletionSound);
                            praise();
                        })
                        .wait(0.7)
                        .then([this] { rootTimeline->play("needledone", false); })
                        .wait(1.5)
                        .then([this] { finishActivity(); }));
}
