// GamePlaySceneWashingcloth: the washing clothes activity. A boy and then a girl load their clothes
// and the washing supplies into the machine and start it; the child then hangs six clothes up to dry
// and irons three of them; the third ironed garment opens the level-up popup.
//
// Built on the shared activity frame (values from `washingSettings()`). There is no stage variable:
// each step enables the next object only at its end, so one object at a time waits for the child.
// The stage code is split by stage, each file readable top to bottom:
//   GamePlaySceneWashingcloth.cpp  look-ups, the touch handlers (pick-up, drag, drop test, snap-back)
//   WashingMachineTurn.cpp         the opening and the two machine turns (garments, supplies, run)
//   WashingDrying.cpp              hanging the clothes on the line
//   WashingIroning.cpp             laying, spraying and ironing each garment, and the finish
//   WashingAnswers.cpp             what a touch can meet and where things belong, for the answers
#pragma once

#include <array>
#include <memory>
#include <string>

#include "activities/ActivityScene.h"
#include "activities/ObjectGroup.h"

class GamePlaySceneWashingcloth : public ActivityScene {
  public:
    /// A scene with a physics world holding a new washing clothes layer.
    static std::shared_ptr<bc::Scene> createScene();
    /// A new, initialised layer on `world`; null when initialisation fails.
    static std::shared_ptr<GamePlaySceneWashingcloth> create(bc::PhysicsWorld* world);

    GamePlaySceneWashingcloth();

    const char* typeName() const override { return "GamePlaySceneWashingcloth"; }

  protected:
    void initStages() override;
    void startStages() override;
    bool stageTouchBegan(const bc::Touch& touch, bc::Vec2 point) override;
    void stageTouchMoved(const bc::Touch& touch, bc::Vec2 point) override;
    void stageTouchEnded(const bc::Touch& touch, bc::Vec2 point) override;
    void listAnswerables(Answerables& out) const override;
    HintWay idleWay() const override;
    HintWay heldWay() const override;

  private:
    /// One character's machine turn: the same steps with the boy's or the girl's nodes.
    struct Turn {
        bc::Timeline& timeline;
        ObjectGroup& items;
        std::array<bc::Node*, 4>& targets;
        bool isBoy;
    };
    Turn boyTurn();
    Turn girlTurn();

    // --- machine turns (WashingMachineTurn.cpp) ---
    /// Clothes come in, the door opens, the first garment waits: 3 s.
    void openTurn(Turn turn);
    /// Item `item` of the turn waits for the child: its hint loops and it takes a touch.
    static void offerItem(Turn turn, int item);
    /// The target a held item of the turn must meet: the door for garments, 1..3 for supplies.
    bc::Node* targetOf(Turn turn, int item);
    void pickUpItem(Turn turn, int item);
    void dropGarment(Turn turn, int item);
    void dropSupply(Turn turn, int item);
    void runMachine(Turn turn);

    // --- drying (WashingDrying.cpp) ---
    void pickUpCloth(int cloth);
    void dropCloth(int cloth);

    // --- ironing (WashingIroning.cpp) ---
    void pickUpPressItem(int garment);
    void layGarment(int garment);
    void spray();
    void pickUpIron();
    void moveIron(bc::Vec2 point);
    void finishGarment(int garment);
    void releaseIron();

    /// A held object let go away from its target glides home; 0.3 s later the scene takes touches
    /// again and `hint` + index loops on `timeline`.
    void snapBackHeld(ObjectGroup& group, bc::Timeline& timeline, const char* hint, bool restScales);
    /// The particle half of the cheer.
    void burst();

    bc::Node* boyCharacter = nullptr;
    bc::Node* girlCharacter = nullptr;
    std::shared_ptr<bc::Timeline> boyTimeline;
    std::shared_ptr<bc::Timeline> girlTimeline;
    ObjectGroup boyItems;
    ObjectGroup girlItems;
    std::array<bc::Node*, 4> boyTargets{};
    std::array<bc::Node*, 4> girlTargets{};

    ObjectGroup dryingClothes;
    std::array<bc::Node*, 6> dryingTargets{};

    bc::Node* ironPanel = nullptr;
    std::shared_ptr<bc::Timeline> ironTimeline;
    ObjectGroup pressItems;
    std::array<bc::Node*, 3> pressTargets{};
    bc::Node* iron = nullptr;
    bc::Node* handShower = nullptr;
    bc::Node* ironSmoke = nullptr;
    bool ironEnabled = false;
    bool ironDragging = false;
    bool handShowerEnabled = false;
    bool ironSoundOn = false;
};
