// The tidying stages: dust into the dustbin in any order, then the plates into the basket in turn.
#include "activities/IndexedName.h"
#include "activities/StageDrag.h"
#include "activities/kitchen/GamePlaySceneCleaning.h"
#include "activities/kitchen/KitchenSizes.h"
#include "activities/kitchen/KitchenSounds.h"
#include "engine/Node.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"

using namespace kitchen;

// --- dustbin (task button 0) ---

void GamePlaySceneCleaning::openDustbin() {
    bc::runOn(this, bc::steps()
                        .wait(kTaskButtonPress)
                        .then([this] { binTimeline->play("DustBinCome", false); })
                        .wait(1.0)
                        .then([this] {
                            playEffect(kPutinbasket);
                            binTimeline->play("dustbinitemAni", true);
                            dustItems.objects.enableRemaining();
                        }));
}

// Dust goes in in any order and the next piece may be taken at once, so several drops' steps can be
// pending together. Only the drop that completes the set closes the bin and opens the next task:
// if each check looked at the set when it ran, two drops less than 3 s apart would both close it.
void GamePlaySceneCleaning::dropDust(int i) {
    StageObject& item = dustItems.objects[i];
    binTimeline->play("DustbinHandEmpty", false);
    item.done = true;
    acceptDrop(item);
    if (item.node) item.node->setVisible(false);
    dustbinTimeline->play(indexed("itemDrop", i), false);
    playEffect(kItemPutInBin);

    const bool completesSet = dustItems.objects.allDone();
    auto chain = bc::steps().wait(1.0).then([this] { cheer(); }).wait(2.0);
    if (!completesSet) {
        chain.then([this] {
            if (dustItems.objects.allDone()) return;  // a later drop completed the set and closes the bin
            stageBusy = false;
            binTimeline->play("dustbinitemAni", true);
        });
    } else {
        chain.wait(1.0).then([this] { binTimeline->play("RemoveBin", false); }).wait(1.0).then([this] {
            stageBusy = false;
            rootTimeline->play("btnAni1", true);
            taskButtonEnabled[1] = true;
        });
    }
    bc::runOn(this, chain);
}

// --- basket (task button 1) ---

void GamePlaySceneCleaning::openBasket() {
    bc::runOn(this, bc::steps()
                        .wait(kTaskButtonPress)
                        .then([this] { binTimeline->play("basketCome", false); })
                        .wait(1.0)
                        .then([this] {
                            playEffect(kBasketCollectItems);
                            binTimeline->play("plateAni0", true);
                            plates.objects[0].enabled = true;
                        }));
}

// The dropped plate stays where it was let go; "PlateDrop" + i carries it into the basket.
void GamePlaySceneCleaning::dropPlate(int i) {
    stageBusy = true;
    acceptDrop(plates.objects[i]);
    binTimeline->play(indexed("PlateDrop", i), false);
    playEffect(kNewItemCome);

    auto chain = bc::steps()
                     .wait(1.0)
                     .then([this] {
                         playEffect(kCompletion);
                         cheer();
                     })
                     .wait(2.0);
    if (i == plates.objects.size() - 1) {
        chain.wait(1.0).then([this] { binTimeline->play("BaketRemove", false); }).wait(1.0).then([this] {
            stageBusy = false;
            rootTimeline->play("btnAni2", true);
            taskButtonEnabled[2] = true;
        });
    } else {
        chain.then([this, i] {
            stageBusy = false;
            binTimeline->play(indexed("plateAni", i + 1), true);
            plates.objects[i + 1].enabled = true;
        });
    }
    bc::runOn(this, chain);
}
