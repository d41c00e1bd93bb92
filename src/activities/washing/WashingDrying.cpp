// Drying: the six washed clothes, one at a time, each pegged on its own place on the line, 3.5 s
// apart. The last one brings in the ironing panel (5.5 s later the first garment to iron waits).
#include "activities/IndexedName.h"
#include "activities/StageDrag.h"
#include "activities/washing/GamePlaySceneWashingcloth.h"
#include "activities/washing/WashingSounds.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"

using namespace washing;

namespace {
constexpr int kLastCloth = 5;
}

void GamePlaySceneWashingcloth::pickUpCloth(int cloth) {
    playEffect(kActivityClickSound);
    rootTimeline->stop();
    rootTimeline->play(indexed("itemEmpty", cloth), false);
    dryingClothes.pickUp(cloth);
}

void GamePlaySceneWashingcloth::dropCloth(int cloth) {
    acceptDrop(dryingClothes[cloth]);
    rootTimeline->play(indexed("itemDrop", cloth), false);
    bc::Steps chain = bc::steps()
                          .wait(0.5)
                          .then([this] { playEffect(kPickTheCloth); })
                          .wait(1)
                          .then([this] { cheer(); })
                          .wait(2);
    if (cloth < kLastCloth) {
        chain.then([this, cloth] {
            rootTimeline->play(indexed("itemAni", cloth + 1), true);
            dryingClothes[cloth + 1].enabled = true;
        });
    } else {
        chain.then([this] {
                 if (ironPanel) ironPanel->setVisible(true);
             })
            .wait(1)
            .then([this] {
                playEffect(kIronDresses);
                // Only the stages' own flag: a promotion layer opened meanwhile keeps the scene blocked.
                stageBusy = false;
                ironTimeline->play("ClothCome", false);
            })
            .wait(1)
            .then([this] {
                ironTimeline->play("pressitem0", true);
                pressItems[0].enabled = true;
            });
    }
    bc::runOn(this, chain);
}
