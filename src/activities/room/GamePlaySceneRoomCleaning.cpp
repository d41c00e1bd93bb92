// Sections: creation, set-up, intro, the task bar, the touch routing, the pointing hand.
#include "activities/room/GamePlaySceneRoomCleaning.h"

#include "activities/IndexedName.h"
#include "common/PausedTimeline.h"
#include "activities/StageDrag.h"
#include "activities/room/RoomTables.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneReader.h"
#include "engine/Sprite.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"

using namespace room;

// --- creation ---

std::shared_ptr<bc::Scene> GamePlaySceneRoomCleaning::createScene() {
    return makeActivityScene<GamePlaySceneRoomCleaning>();
}

std::shared_ptr<GamePlaySceneRoomCleaning> GamePlaySceneRoomCleaning::create(bc::PhysicsWorld* world) {
    return makeActivityLayer<GamePlaySceneRoomCleaning>(world);
}

GamePlaySceneRoomCleaning::GamePlaySceneRoomCleaning() : ActivityScene(roomSettings()) {}

// --- set-up ---

void GamePlaySceneRoomCleaning::initStages() {
    // Must come first: the timelines below are bound to the bar and the girl, and the scrub tools
    // copy the node pointers by value. Pointers looked up later would not reach those copies.
    lookUpNodes();

    taskBarTimeline = bc::SceneReader::createTimeline(kTaskBarFile);
    taskBarTimeline->runOn(taskBar);  // not started: the bar waits off screen until "btnsCome"
    // Two timelines are made from the same file for the same girl, so the breathing loop can keep
    // running while actTimeline plays other animations.
    breathTimeline = pausedTimeline(kGirlFile, girl);
    actTimeline = pausedTimeline(kGirlFile, girl);
    breathTimeline->play("Breathing", true);

    for (bc::ParticleSystem* p : {dustParticle, spiderParticle, paintStar})
        if (p) p->stopSystem();
    if (progressBar) progressBar->setVisible(false);

    // The values follow the field order of ScrubTool: tool, target, layer, step, final opacity,
    // sound, particles, home. For the dust and the spider the target is also the layer that fades,
    // from its current opacity down to 0.
    dustScrub = {dustBrush, dust, dust, -1, 0, kScrubSound, dustParticle, kDustBrushHome};
    spiderScrub = {spiderBrush, spider, spider, -1, 0, kScrubSound, spiderParticle, kSpiderBrushHome};
    // Both pencils rub over the same paint area, but each raises its own colour layer by +1 a step
    // towards 255.
    for (int k = 0; k < 2; ++k)
        pencilScrubs[k] = {pencils[k], paintArea, colourLayers[k], +1, 255, kPencilSound, paintStar, kPencilHomes[k]};
}

void GamePlaySceneRoomCleaning::lookUpNodes() {
    // The strings passed to these helpers are node names in the scene, so a spelling may change
    // only together with the scene.
    auto child = [this](const char* name) { return bc::sceneChild(root, name); };
    auto particles = [&](const char* name) { return dynamic_cast<bc::ParticleSystem*>(child(name)); };

    girl = child("Girl");
    taskBar = child("btns");
    for (int i = 0; i < 8; ++i) {
        // The array counts from 0 and the scene from 1, so taskButtons[0] is the node for number
        // 1.
        taskButtons[i] = bc::sceneChild(taskBar, indexed("btn", i + 1));
        taskButtonIcons[i] = bc::sceneChild(taskButtons[i], "item");
    }
    tidyTargets = {child("toyBoxPart"), child("dustbinpart"), child("basketPart")};
    dustBrush = child("brush1");
    spiderBrush = child("brush2");
    dust = child("dust");
    spider = child("spider");
    pump = child("pump");
    pencils = {child("pencil1"), child("pencil2")};
    bc::Node* painting = child("paining");
    colourLayers = {bc::sceneChild(painting, "color1"), bc::sceneChild(painting, "color2")};
    paintArea = child("dummyPaint");
    pillow = child("pillow");
    patch = child("patch");
    needle = child("needle");
    progressBar = child("bar");
    progressFill = bc::sceneChild(progressBar, "bar1");
    dustParticle = particles("dustParticle");
    spiderParticle = particles("spiderParticle");
    paintStar = particles("paintStar");

    for (size_t g = 0; g < tidyGroups.size(); ++g) {
        const TidyGroup& t = kTidyGroups[g];
        ObjectGroup& group = *tidyGroups[g];
        // tidyGroups points at the three member groups, so this fills the member itself and the
        // pointer stays valid. The rest frames are set afterwards because the assignment replaces
        // the whole group.
        group = ObjectGroup(root, t.prefix, 4, 1);
        for (int k = 0; k < 4; ++k) group[k].restFrame = t.restFrames[k];
    }
}

void GamePlaySceneRoomCleaning::enterStages() {
    auto hand = bc::Sprite::create(kHandPicture);
    hand->setName("handHint");
    hand->setVisible(false);
    // Only a raw pointer is kept. addChild gives the sprite an owner that outlives the local
    // shared pointer.
    handHint = hand.get();
    addChild(hand, kHandZ);
    shakeNodeEase(handHint, 0, -5, kHandBob);
}

// --- intro ---

void GamePlaySceneRoomCleaning::introStages() {
    stopAllEffect();
    actTimeline->play("MainAni", true);
    // The first button becomes live 2.0 s into the intro (0.7 + 1.3), after the bar has been sent
    // on screen.
    bc::runOn(this, bc::steps()
                        .wait(0.7)
                        .then([this] {
                            playEffect(kStartVoice);
                            taskBarTimeline->play("btnsCome", false);
                        })
                        .wait(1.3)
                        .then([this] { makeButtonLive(0); }));
}

// --- the task bar ---

void GamePlaySceneRoomCleaning::makeButtonLive(int index) {
    // Task indexes start at 0 and the animation names at 1, so index 0 uses number 1.
    taskBarTimeline->play(indexed("btnAni", index + 1), true);
    taskButtonEnabled[index] = true;
}

void GamePlaySceneRoomCleaning::tapTaskButton(int index) {
    // Refers into the task table, not to a local copy. The delayed step below captures it by
    // reference and runs after this method has returned, when a local copy would be gone.
    const TaskButton& button = kTaskButtons[index];
    playEffect(kActivityClickSound);
    taskBarTimeline->gotoFrameAndPause(button.pauseFrame);

    if (index == kDustTask || index == kSpiderTask) {
        takeOutBrush(index);  // the button stays live until its task is done
        return;
    }
    // Switched off before the 1.0 s entrance, so a second tap during it cannot start the task
    // twice.
    taskButtonEnabled[index] = false;
    bc::runOn(this, bc::steps()
                        .then([this, &button] { rootTimeline->play(button.entrance, false); })
                        .wait(1.0)
                        .then([this, index] {
                            // Indexes below kDustTask are the tidying tasks, and there the task
                            // index is also the group index. The two brush tasks have already
                            // returned above, so the last branch is left with the mending.
                            if (index < kDustTask)
                                startTidying(index);
                            else if (index == kPumpTask)
                                armPump();
                            else if (index == kColouringTask)
                                armPencil(0);
                            else
                                armPatch();
                        }));
}

// --- touch routing ---

bool GamePlaySceneRoomCleaning::stageTouchBegan(const bc::Touch& /*touch*/, bc::Vec2 point) {
    for (int i = 0; i < kDustTask; ++i)
        if (taskButtonEnabled[i] && boxContains(taskButtons[i], point)) tapTaskButton(i);
    // A picked-up object claims the touch. Returning here keeps an object that lies over a later
    // button or tool from setting that off as well.
    if (pickUpTidyObject(point)) return true;
    for (int i = kDustTask; i < 8; ++i)
        if (taskButtonEnabled[i] && boxContains(taskButtons[i], point)) tapTaskButton(i);
    if (pumpEnabled && boxContains(pump, point)) pumpAir();
    // From the later buttons on, no check ends the search, so it is the enabled flags that decide
    // which things respond to a touch.
    for (int k = 0; k < 2; ++k)
        if (pencilEnabled[k] && boxContains(pencils[k], point)) takePencil(k);
    if (patchEnabled && boxContains(patch, point)) takePatch();
    if (needleEnabled && boxContains(needle, point)) sewPatch();
    return true;
}

void GamePlaySceneRoomCleaning::stageTouchMoved(const bc::Touch& /*touch*/, bc::Vec2 point) {
    // Each move is offered to all three kinds of drag, and the touch end below likewise to all
    // three releases; no record of which one is active is kept at this level.
    dragTidyObjects(point);
    dragScrubTools(point);
    dragPatch(point);
}

void GamePlaySceneRoomCleaning::stageTouchEnded(const bc::Touch& /*touch*/, bc::Vec2 /*point*/) {
    releaseTidyObjects();
    releaseScrubTools();
    releasePatch();
}

// --- the pointing hand ---

void GamePlaySceneRoomCleaning::showHandAt(bc::Vec2 point) {
    if (!handHint) return;
    // The bob moves from where each swing starts, so it starts again from the new point.
    handHint->stopAllActions();
    handHint->setPosition(point);
    // stopAllActions has removed the bob along with everything else, so it is started again with
    // the same values as in enterStages.
    shakeNodeEase(handHint, 0, -5, kHandBob);
    handHint->setVisible(true);
}

void GamePlaySceneRoomCleaning::hideHand() {
    // Only the visibility changes. The bob goes on unseen until showHandAt restarts it.
    if (handHint) handHint->setVisible(false);
}
