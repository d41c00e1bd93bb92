// The opening and the two machine turns, first the boy's and then, with the girl's nodes, the girl's:
// three garments into the machine door, three supplies onto their places, a tap on the start button.
// Sections: opening, pick-up, garments, supplies, the machine run.
#include "activities/IndexedName.h"
#include "activities/StageDrag.h"
#include "activities/washing/GamePlaySceneWashingcloth.h"
#include "activities/washing/WashingSizes.h"
#include "activities/washing/WashingSounds.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"

using namespace washing;

namespace {

/// The first supply (the hose) pours water; the powder and the whitener pour with one sound.
constexpr int kHose = 3;
/// The machine timelines hold the machine at rest here, the clean clothes in the drum.
constexpr int kMachineRestFrame = 1330;

}  // namespace

// --- opening ---

void GamePlaySceneWashingcloth::startStages() {
    openTurn(boyTurn());
}

void GamePlaySceneWashingcloth::openTurn(Turn turn) {
    bc::runOn(this, bc::steps()
                        .wait(1)
                        .then([turn] { turn.timeline.play("ClothCome", false); })
                        .wait(1)
                        .then([turn] { turn.timeline.play("MachineDoorOpen", false); })
                        .wait(1)
                        .then([this, turn] {
                            playEffect(kPutClothesInMachine);
                            offerItem(turn, 0);
                        }));
}

// --- pick-up ---

void GamePlaySceneWashingcloth::offerItem(Turn turn, int item) {
    turn.timeline.play(indexed("itemAni", item), true);
    turn.items[item].enabled = true;
}

void GamePlaySceneWashingcloth::pickUpItem(Turn turn, int item) {
    playEffect(kActivityClickSound);
    turn.timeline.stop();
    turn.timeline.play(indexed("itemEmpty", item), false);
    turn.items.selected = item;
    if (bc::Node* node = turn.items[item].node) {
        if (item == 4) node->setScale(kHeldScale4);
        if (item == 5) node->setScale(kHeldScale5);
    }
    turn.items[item].dragging = true;
}

bc::Node* GamePlaySceneWashingcloth::targetOf(Turn turn, int item) {
    return turn.targets[static_cast<size_t>(item < 3 ? 0 : item - 2)];
}

// --- garments: into the machine door, 3.5 s to the next one (6.5 s after the last, the door closing) ---

void GamePlaySceneWashingcloth::dropGarment(Turn turn, int item) {
    acceptDrop(turn.items[item]);
    turn.timeline.play(indexed("itemDrop", item), false);
    bc::Steps chain = bc::steps()
                          .wait(0.5)
                          .then([this] { playEffect(kPutInBasket); })
                          .wait(1)
                          .then([this] {
                              playEffect(kCompletion);
                              cheer();
                          })
                          .wait(2);
    if (item < 2) {
        chain.then([turn, item] { offerItem(turn, item + 1); });
    } else {
        chain.wait(1)
            .then([turn] { turn.timeline.play("MachineDoorClose", false); })
            .wait(2)
            .then([this, turn] {
                playEffect(kWaterInMachine);
                offerItem(turn, 3);
            });
    }
    bc::runOn(this, chain);
}

// --- supplies: each pours for 4 s, 7.5 s to the next one; after the last the start button waits ---

void GamePlaySceneWashingcloth::dropSupply(Turn turn, int item) {
    StageObject& supply = turn.items[item];
    acceptDrop(supply);
    if (item == kHose && supply.node) {
        // The hose is shown hanging over the inlet by the drop animation; it is back on the shelf later.
        supply.node->setVisible(false);
        supply.node->setPosition(supply.home);
    }
    turn.timeline.play(indexed("itemDrop", item), false);
    bc::runOn(this, bc::steps()
                        .wait(0.5)
                        .then([this, item] { playEffect(item == kHose ? kWaterPipe : kPowderPour, true); })
                        .wait(4)
                        .then([this, turn] {
                            stopAllEffect();
                            if (turn.isBoy) playEffect(kCompletion);
                        })
                        .wait(1)
                        .then([this, turn, item] {
                            praise();
                            if (item == kHose && turn.items[item].node) turn.items[item].node->setVisible(true);
                            burst();
                            if (!turn.isBoy) playEffect(kCompletion);
                        })
                        .wait(2)
                        .then([turn, item] { offerItem(turn, item + 1); }));
}

// --- the machine run: 6 s of washing, then the clean clothes come out. The boy's run ends 15 s after
// the tap with the girl's first garment waiting; the girl's 13 s after it with the first cloth to dry.

void GamePlaySceneWashingcloth::runMachine(Turn turn) {
    turn.timeline.stop();
    turn.timeline.play("MachineRun", true);
    playEffect(kWashingMachine, true);

    bc::Steps chain = bc::steps()
                          .wait(6)
                          .then([this, turn] {
                              turn.timeline.stop();
                              turn.timeline.gotoFrameAndPause(kMachineRestFrame);
                              stopAllEffect();
                              if (turn.isBoy) {
                                  playEffect(kCompletion);
                                  cheer();
                              } else {
                                  burst();
                                  playEffect(kCompletion);
                              }
                          })
                          .wait(2)
                          .then([this, turn] {
                              turn.timeline.play("MachineStop", false);
                              playEffect(kOpenDoor);
                          })
                          .wait(1)
                          .then([this] { playEffect(kPutInBasket); })
                          .wait(3);
    if (turn.isBoy) {
        chain.then([this] {
            if (boyCharacter) boyCharacter->setVisible(false);
            if (girlCharacter) girlCharacter->setVisible(true);
            openTurn(girlTurn());
        });
    } else {
        chain
            .then([this] {
                praise();
                if (girlCharacter) girlCharacter->setVisible(false);
            })
            .wait(1)
            .then([this] {
                playEffect(kDryClothesNow);
                rootTimeline->play("itemAni0", true);
                dryingClothes[0].enabled = true;
            });
    }
    bc::runOn(this, chain);
}
