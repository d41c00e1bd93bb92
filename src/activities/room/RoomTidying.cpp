// Tasks 1 to 3: toys into the toy box, garbage into the dustbin, clothes into the basket.
//
// One object of a group is live at a time, in order 1 to 4. A finger picks it up, moves carry it, and
// as soon as its box meets the target's the drop is accepted (the finger may still be down). Let go
// anywhere else, it glides home while the game-wide lock refuses new touches, then hints again.
#include "activities/IndexedName.h"
#include "activities/StageDrag.h"
#include "activities/room/GamePlaySceneRoomCleaning.h"
#include "activities/room/RoomTables.h"
#include "engine/ParticleSystem.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"

using namespace room;

void GamePlaySceneRoomCleaning::startTidying(int group) {
    ObjectGroup& objects = *tidyGroups[group];
    rootTimeline->play(indexed(kTidyGroups[group].hint, 1), true);
    objects[0].enabled = true;
    objects.readHomes();
}

bool GamePlaySceneRoomCleaning::pickUpTidyObject(bc::Vec2 point) {
    for (size_t g = 0; g < tidyGroups.size(); ++g) {
        ObjectGroup& objects = *tidyGroups[g];
        const int i = objects.enabledAt(point);
        if (i < 0) continue;
        playEffect(kActivityClickSound);
        objects[i].node->setVisible(true);
        rootTimeline->gotoFrameAndPause(objects[i].restFrame);  // also ends the looping hint
        objects.pickUp(i);
        showHandAt(kTidyGroups[g].handAt);
        return true;
    }
    return false;
}

void GamePlaySceneRoomCleaning::dragTidyObjects(bc::Vec2 point) {
    for (size_t g = 0; g < tidyGroups.size(); ++g) {
        StageObject& held = tidyGroups[g]->held();
        if (!held.enabled || !held.dragging) continue;
        const bool meets = followFinger(held.node, point, tidyTargets[g]);
        trailParticles()->stopSystem();
        if (!meets) continue;

        hideHand();
        acceptDrop(held);
        const TidyGroup& t = kTidyGroups[g];
        const int k = tidyGroups[g]->selected;
        bc::runOn(this, bc::steps()
                            .then([this, &t, k] {
                                rootTimeline->play(indexed(t.moved, k + 1), false);
                                playEffect(t.dropSound);
                            })
                            .wait(1.0)
                            .then([this, g] { tidyObjectDone(static_cast<int>(g)); }));
    }
}

void GamePlaySceneRoomCleaning::tidyObjectDone(int group) {
    ObjectGroup& objects = *tidyGroups[group];
    const TidyGroup& t = kTidyGroups[group];
    const int k = objects.selected;
    if (k == 3) {
        bc::runOn(this, bc::steps()
                            .then([this] {
                                playEffect(kCompletionSound);
                                burstParticles()->resetSystem();
                                praise();
                            })
                            .wait(0.7)
                            .then([this, &t] { rootTimeline->play(t.exit, false); })
                            .wait(1.0)
                            .then([this, &t] { makeButtonLive(t.nextButton); }));
        return;
    }
    praise();
    burstParticles()->resetSystem();
    objects[k + 1].enabled = true;
    rootTimeline->play(indexed(t.hint, k + 2), true);
}

void GamePlaySceneRoomCleaning::releaseTidyObjects() {
    for (size_t g = 0; g < tidyGroups.size(); ++g) {
        ObjectGroup& objects = *tidyGroups[g];
        if (!objects.holding()) continue;
        disableSceneTouch();
        hideHand();
        snapBack(objects.held(), kGlideHome);
        const int k = objects.selected;
        const TidyGroup& t = kTidyGroups[g];
        bc::runOn(this, bc::steps().wait(kGlideHome).then([this, &t, k] {
            rootTimeline->play(indexed(t.hint, k + 1), true);
            enableSceneTouch();
        }));
    }
}
