// GamePlaySceneCleaning: the kitchen cleaning activity. The child tidies the kitchen (dust into the
// dustbin, plates into the basket), cleans it (sprays and wipes the cabinet, scrubs and rinses three
// dishes), then makes breakfast (eggs, tea, toast) and hands it to the two children at the table.
//
// Built on the shared activity frame (values from `kitchenSettings()`). There is no stage variable:
// every task button and stage object has an enabled flag, and the step that ends one stage enables
// the next. The code is split by stage group:
//   GamePlaySceneCleaning.cpp  scene data, the touch handling all stages share, snap-back, intro
//   KitchenTidying.cpp         dustbin and basket
//   KitchenScrubbing.cpp       the scrub step, cabinet and dishes
//   KitchenBreakfast.cpp       eggs, tea, toast, eating and the finish
//   KitchenAnswers.cpp         what a touch can meet and where things belong, for the answers
// Delayed steps run as step chains on the scene layer, so the home button's stopAllActions (and the
// scene's end) cancels every one of them.
#pragma once

#include <array>
#include <memory>

#include "activities/ActivityScene.h"
#include "activities/ObjectGroup.h"

class GamePlaySceneCleaning : public ActivityScene {
  public:
    /// A scene with a physics world holding a new kitchen cleaning layer.
    static std::shared_ptr<bc::Scene> createScene();
    /// A new, initialised layer on `world`; null when initialisation fails.
    static std::shared_ptr<GamePlaySceneCleaning> create(bc::PhysicsWorld* world);

    GamePlaySceneCleaning();

    const char* typeName() const override { return "GamePlaySceneCleaning"; }

  protected:
    void initStages() override;
    void introStages() override;
    bool stageTouchBegan(const bc::Touch& touch, bc::Vec2 point) override;
    void stageTouchMoved(const bc::Touch& touch, bc::Vec2 point) override;
    void stageTouchEnded(const bc::Touch& touch, bc::Vec2 point) override;
    void listAnswerables(Answerables& out) const override;
    HintWay idleWay() const override;
    HintWay heldWay() const override;

  private:
    using TimelinePtr = std::shared_ptr<bc::Timeline>;

    /// One touchable group with the panel timeline that animates it and its animation names.
    struct Group {
        ObjectGroup objects;
        TimelinePtr* timeline = nullptr;  ///< the panel timeline member
        const char* pickUp = "";          ///< + index, unless `indexed` is false
        bool pickUpLoops = false;
        const char* hint = "";  ///< looped after a snap-back (+ index, unless not indexed)
        bool indexed = true;    ///< the animation names take the object's index
        int tapped = -1;        ///< the object that is tapped, not dragged (-1: none)
        void (GamePlaySceneCleaning::*onTap)() = nullptr;  ///< its sequence
    };

    // --- shared stage handling (GamePlaySceneCleaning.cpp) ---
    void openTask(int i);
    void pickUp(Group& group, int index);
    void snapBackHeld(Group& group, int index);
    /// Where object `i` of `group` is dragged to (null for the tapped one).
    const bc::Node* answerTarget(const Group& group, int i) const;

    // --- dustbin and basket (KitchenTidying.cpp) ---
    void openDustbin();
    void dropDust(int i);
    void openBasket();
    void dropPlate(int i);

    // --- scrubbing, cabinet and dishes (KitchenScrubbing.cpp) ---
    /// One move of a held scrubbing tool (`over`: it meets its target); true when the scrub finishes.
    bool scrubStep(bool over, bc::Node* dirt, bc::Node* second, bool secondRises, bc::Node* foam);
    void openCabinet();
    void dropSpray();
    void finishCabinetScrub();
    void openDishes();
    void finishDishScrub();
    void rinsePlate();
    void nextPlateOrEggs();

    // --- breakfast (KitchenBreakfast.cpp) ---
    void dropEgg(int i);
    void lightStove();
    void dropTea();
    void addSugar();
    void dropBread(int i);
    void runToaster();
    void dropFood(int i);

    /// A tap on an enabled object of `group` at `index`: click, the object is no longer live.
    void tapObject(Group& group, int index);
    /// Touch move of one held object of a group: follow the finger, true when it meets `target`.
    static bool moveHeld(StageObject& object, bc::Vec2 point, const bc::Node* target);

    // Task buttons, characters, panels and targets (owned by the scene graph).
    std::array<bc::Node*, 4> taskButtons{};
    std::array<bool, 4> taskButtonEnabled{};
    std::array<bc::Node*, 2> characters{};
    std::array<TimelinePtr, 2> breathTimelines;
    std::array<TimelinePtr, 2> actTimelines;

    bc::Node* binPanel = nullptr;
    TimelinePtr binTimeline;
    bc::Node* dustbin = nullptr;
    TimelinePtr dustbinTimeline;
    bc::Node* basket = nullptr;

    bc::Node* cabinetDust = nullptr;
    bc::Node* cabinetPanel = nullptr;
    TimelinePtr cabinetTimeline;
    bc::Node* cabinetDirt = nullptr;
    bc::Node* cabinetBubble = nullptr;

    bc::Node* dishPanel = nullptr;
    TimelinePtr dishTimeline;
    bc::Node* dishPlate = nullptr;
    bc::Node* dishBubble = nullptr;
    std::array<bc::Node*, 2> plateInnerItems{};

    bc::Node* eggPanel = nullptr;
    bc::Node* pan = nullptr;
    TimelinePtr eggTimeline;
    bc::Node* teaPanel = nullptr;
    bc::Node* cupBack = nullptr;
    TimelinePtr teaTimeline;
    bc::Node* toasterPanel = nullptr;
    bc::Node* toasterBack = nullptr;
    TimelinePtr toasterTimeline;
    bc::Node* eatingPanel = nullptr;
    std::array<bc::Node*, 4> eatingTargets{};
    TimelinePtr eatingTimeline;

    Group dustItems, plates, cabinetItems, washItems, eggItems, teaItems, toasterItems, eatingItems;
    /// The groups in the order the touches test them (and the answers number them).
    std::array<Group*, 8> groupsInTouchOrder{&dustItems, &plates,   &cabinetItems, &washItems,
                                             &eggItems,  &teaItems, &toasterItems, &eatingItems};

    int scrubCount = 0;
    int platesWashed = 0;
};
