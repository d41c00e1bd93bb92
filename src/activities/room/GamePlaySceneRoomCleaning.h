// GamePlaySceneRoomCleaning: the room cleaning activity (the child tidies and cleans a bedroom).
//
// Built on the shared activity frame; its frame values come from `roomSettings()`. The room is worked
// through in eight tasks, each started by a tap on one button of the task bar; one button is live at
// a time and the tasks unlock in order:
//   1-3  toys, garbage, clothes are dragged one by one into the toy box, dustbin, basket
//   4-5  dust and a spider are scrubbed away with two brushes
//   6    the air conditioner is pumped (one tap)
//   7    a picture is coloured with two pencils, one after the other
//   8    the pillow is mended: a patch dragged onto it, then the needle tapped
// then the finish with the level-up popup. There is no stage number: the live flags below say which
// task runs. The code is split by stage:
//   GamePlaySceneRoomCleaning.cpp  set-up, intro, the task bar and the touch routing
//   RoomTidying.cpp                tasks 1 to 3 (pick-up, drag, drop, snap-back)
//   RoomScrubbing.cpp              tasks 4, 5 and 7 (a tool rubbed over its target) and the progress bar
//   RoomTasks.cpp                  tasks 6 and 8 and the finish
//   RoomAnswers.cpp                what a touch can meet and where things belong, for the answers
#pragma once

#include <array>
#include <memory>

#include "activities/ActivityScene.h"
#include "activities/ObjectGroup.h"
#include "activities/RubCounter.h"

namespace bc {
class Sprite;
}  // namespace bc

class GamePlaySceneRoomCleaning : public ActivityScene {
  public:
    /// A scene with a physics world holding a new room cleaning layer.
    static std::shared_ptr<bc::Scene> createScene();
    /// A new, initialised layer on `world`; null when initialisation fails.
    static std::shared_ptr<GamePlaySceneRoomCleaning> create(bc::PhysicsWorld* world);

    GamePlaySceneRoomCleaning();

    const char* typeName() const override { return "GamePlaySceneRoomCleaning"; }

    /// Moves over its target that fill the progress bar; the move after them finishes the task.
    static constexpr int kScrubMoves = 250;

  protected:
    void initStages() override;
    void enterStages() override;
    void introStages() override;
    bool stageTouchBegan(const bc::Touch& touch, bc::Vec2 point) override;
    void stageTouchMoved(const bc::Touch& touch, bc::Vec2 point) override;
    void stageTouchEnded(const bc::Touch& touch, bc::Vec2 point) override;
    void listAnswerables(Answerables& out) const override;
    HintWay idleWay() const override;
    HintWay heldWay() const override;

  private:
    /// A tool rubbed over a target (a brush over the dust or the spider, a pencil over the picture).
    struct ScrubTool {
        bc::Node* tool = nullptr;
        bc::Node* target = nullptr;
        bc::Node* layer = nullptr;  ///< its opacity steps towards `finalOpacity`, one unit a counted move
        int step = 0;               ///< -1 (dirt fades) or +1 (colour comes)
        uint8_t finalOpacity = 0;
        const char* sound = nullptr;  ///< looped while the stroke counts
        bc::ParticleSystem* particles = nullptr;
        bc::Vec2 home{};  ///< where the tool goes back to
    };

    // --- set-up, intro and task bar (GamePlaySceneRoomCleaning.cpp) ---
    void lookUpNodes();
    void tapTaskButton(int index);
    /// The live button's hint loops on the bar and the button takes taps.
    void makeButtonLive(int index);
    void showHandAt(bc::Vec2 point);
    void hideHand();
    bc::ParticleSystem* burstParticles() const { return DressUpEnd; }
    bc::ParticleSystem* trailParticles() const { return tinyExp; }

    // --- tasks 1 to 3 (RoomTidying.cpp) ---
    void startTidying(int group);
    /// Picks up the live tidying object under `point`; false when there is none.
    bool pickUpTidyObject(bc::Vec2 point);
    void dragTidyObjects(bc::Vec2 point);
    void tidyObjectDone(int group);
    void releaseTidyObjects();

    // --- tasks 4, 5 and 7 (RoomScrubbing.cpp) ---
    void takeOutBrush(int task);
    void armPencil(int k);
    void takePencil(int k);
    /// One move of a live tool; true when this move finishes its task.
    bool scrubMove(ScrubTool& scrub, bc::Vec2 point);
    /// The progress, the sound and the particles of a finished scrub task are cleared.
    void scrubDone(ScrubTool& scrub);
    /// The dust or spider task (`task`) finished: its brush goes home and the next button is live.
    void brushDone(int task);
    void pencilDone(int k);
    void releaseBrush(int task);
    void releasePencil(int k);
    void dragScrubTools(bc::Vec2 point);
    void releaseScrubTools();

    // --- tasks 6 and 8 and the finish (RoomTasks.cpp) ---
    void armPump();
    void pumpAir();
    void armPatch();
    void takePatch();
    void dragPatch(bc::Vec2 point);
    void releasePatch();
    void sewPatch();

    // --- nodes (owned by the scene graph) ---
    bc::Node* girl = nullptr;
    bc::Node* taskBar = nullptr;
    std::array<bc::Node*, 8> taskButtons{};
    std::array<bc::Node*, 8> taskButtonIcons{};
    /// Where each tidying group's objects go: the toy box, the dustbin, the basket.
    std::array<bc::Node*, 3> tidyTargets{};
    bc::Node* dustBrush = nullptr;
    bc::Node* spiderBrush = nullptr;
    bc::Node* dust = nullptr;
    bc::Node* spider = nullptr;
    bc::Node* pump = nullptr;
    std::array<bc::Node*, 2> pencils{};
    std::array<bc::Node*, 2> colourLayers{};
    bc::Node* paintArea = nullptr;
    bc::Node* pillow = nullptr;
    bc::Node* patch = nullptr;
    bc::Node* needle = nullptr;
    bc::Node* progressBar = nullptr;
    bc::Node* progressFill = nullptr;
    bc::ParticleSystem* dustParticle = nullptr;
    bc::ParticleSystem* spiderParticle = nullptr;
    bc::ParticleSystem* paintStar = nullptr;
    bc::Sprite* handHint = nullptr;

    std::shared_ptr<bc::Timeline> taskBarTimeline;
    std::shared_ptr<bc::Timeline> breathTimeline;
    std::shared_ptr<bc::Timeline> actTimeline;

    // --- tidying groups: toys, garbage, clothes, in the order the touch handlers walk them ---
    ObjectGroup toys;
    ObjectGroup garbageItems;
    ObjectGroup clothes;
    std::array<ObjectGroup*, 3> tidyGroups{&toys, &garbageItems, &clothes};

    // --- scrubbing: the two brushes, the two pencils, the one progress bar they share ---
    ScrubTool dustScrub;
    ScrubTool spiderScrub;
    std::array<ScrubTool, 2> pencilScrubs{};
    RubCounter scrubProgress{kScrubMoves};

    // --- stage flags ---
    std::array<bool, 8> taskButtonEnabled{};
    bool dustStageActive = false;
    bool spiderStageActive = false;
    bool pumpEnabled = false;
    std::array<bool, 2> pencilEnabled{};
    std::array<bool, 2> pencilDragging{};
    bool patchEnabled = false;
    bool patchDragging = false;
    bool needleEnabled = false;
    bool scrubSoundOn = false;
};
