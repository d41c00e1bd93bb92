// The breakfast stages: eggs in the pan, tea in the cup, bread in the toaster, then each of the four
// items handed to the child who eats or drinks it, and the finish. Dropped objects stay where they
// were let go; the drop animation carries them on from there.
#include "activities/IndexedName.h"
#include "activities/StageDrag.h"
#include "activities/kitchen/GamePlaySceneCleaning.h"
#include "activities/kitchen/KitchenSounds.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"

using namespace kitchen;

// --- eggs: oil (drag), egg (drag), the stove knob (tap) ---

void GamePlaySceneCleaning::dropEgg(int i) {
    // Shared by the oil (0) and the egg (1). Neither sets stageBusy; the next object simply stays
    // unavailable until the last step of the chain enables it.
    acceptDrop(eggItems.objects[i]);
    eggTimeline->play(indexed("EggDrop", i), false);
    if (i == 0) {
        // The pouring sound plays from 0.5 to 3.5 seconds, the cheer comes at 4.5 and the egg goes
        // live at 6.
        bc::runOn(this, bc::steps()
                            .wait(0.5)
                            .then([this] { playEffect(kPouringLiquid, true); })
                            .wait(3.0)
                            .then([this] { stopAllEffect(); })
                            .wait(1.0)
                            .then([this] {
                                playEffect(kCompletion);
                                cheer();
                            })
                            .wait(1.5)
                            .then([this] {
                                eggTimeline->play("eggitemAni1", true);
                                eggItems.objects[1].enabled = true;
                            }));
        return;
    }
    // The egg needs no pouring, so this chain is shorter: one sound at 1.5 seconds, the cheer at
    // 2.5 and the stove knob live at 4.
    bc::runOn(this, bc::steps()
                        .wait(0.5)
                        .wait(1.0)
                        .then([this] {
                            // Stops first and plays second; the other way round the new sound
                            // would be silenced at once.
                            stopAllEffect();
                            playEffect(kItemPutInBin);
                        })
                        .wait(1.0)
                        .then([this] { cheer(); })
                        .wait(1.5)
                        .then([this] {
                            eggTimeline->play("eggitemAni2", true);
                            eggItems.objects[2].enabled = true;
                        }));
}

// Runs when egg item 2 is tapped; tapObject has already played the click and switched the knob
// off, so this only has to play the cooking and lead to the tea.
void GamePlaySceneCleaning::lightStove() {
    // Ends "eggitemAni2", the hint that dropEgg left looping on this timeline.
    eggTimeline->stop();
    eggTimeline->play("EggDrop2", false);
    playEffect(kVaccumeCleaning, true);
    bc::runOn(this, bc::steps()
                        .wait(4.0)
                        .then([this] {
                            stopAllEffect();
                            playEffect(kCompletion);
                        })
                        .wait(1.0)
                        .then([this] { cheer(); })
                        .wait(2.0)
                        .then([this] { rootTimeline->play("TeaBgCome", false); })
                        .wait(2.0)
                        .then([this] {
                            // The tea panel was told to come in two seconds earlier. The teapot is
                            // enabled only now, nine seconds after the tap, so it cannot be picked
                            // up while the panel is arriving.
                            playEffect(kTea);
                            teaTimeline->play("teaitemAni0", true);
                            teaItems.objects[0].enabled = true;
                        }));
}

// --- tea: the teapot (drag), the sugar (tap) ---

void GamePlaySceneCleaning::dropTea() {
    // The group has a single dragged object, so there is no index to pass. The sugar goes live
    // after 0.5 + 4 + 1 + 1.5 = 7 seconds.
    acceptDrop(teaItems.objects[0]);
    teaTimeline->play("MilkDrop", false);
    bc::runOn(this, bc::steps()
                        .wait(0.5)
                        .then([this] { playEffect(kPouringLiquid, true); })
                        .wait(4.0)
                        .then([this] { stopAllEffect(); })
                        .wait(1.0)
                        .then([this] { cheer(); })
                        .wait(1.5)
                        .then([this] {
                            teaTimeline->play("teaitemAni1", true);
                            teaItems.objects[1].enabled = true;
                        }));
}

// Runs on a tap on tea item 1 and closes the tea stage: two plops at 1 and 3 seconds, the
// completion sound at 6.5, the toaster panel at 9.5 and the first slice of bread live at 11.5.
void GamePlaySceneCleaning::addSugar() {
    teaTimeline->stop();
    teaTimeline->play("SuagrDropinTea", false);
    bc::runOn(this, bc::steps()
                        .wait(1.0)
                        .then([this] { playEffect(kItemPutInBin); })
                        .wait(2.0)
                        .then([this] { playEffect(kItemPutInBin); })
                        .wait(1.0)
                        .wait(2.5)
                        .then([this] {
                            // Clears any remaining effect so that the completion sound, started
                            // straight after, is heard alone.
                            stopAllEffect();
                            playEffect(kCompletion);
                        })
                        .wait(1.0)
                        .then([this] { cheer(); })
                        .wait(2.0)
                        .then([this] { rootTimeline->play("TosterBgCome", false); })
                        .wait(2.0)
                        .then([this] {
                            toasterTimeline->play("tosterAni0", true);
                            toasterItems.objects[0].enabled = true;
                        }));
}

// --- toast: two slices of bread (drag), the lever (tap) ---

void GamePlaySceneCleaning::dropBread(int i) {
    // Here touches are blocked as well, until the chain ends three seconds later.
    stageBusy = true;
    acceptDrop(toasterItems.objects[i]);
    toasterTimeline->play(indexed("TosterDrop", i), false);
    playEffect(kDustPutInBin);
    bc::runOn(this, bc::steps().wait(1.0).then([this] { cheer(); }).wait(2.0).then([this, i] {
        stageBusy = false;
        // i is 0 or 1, so i + 1 is either the second slice or the lever, object 2. The lever is
        // tapped, which is why this is never called with 2.
        toasterTimeline->play(indexed("tosterAni", i + 1), true);
        toasterItems.objects[i + 1].enabled = true;
    }));
}

// Runs on a tap on the lever. The new-item sound comes after 5 seconds, the cheer at 6, the eating
// panel at 8, and the first item can be handed over at 10.
void GamePlaySceneCleaning::runToaster() {
    toasterTimeline->stop();
    toasterTimeline->play("tosterRun", false);
    bc::runOn(this, bc::steps()
                        .wait(4.5)
                        .then([this] { stopAllEffect(); })
                        .wait(0.5)
                        .then([this] { playEffect(kNewItemCome); })
                        .wait(1.0)
                        .then([this] {
                            playEffect(kCompletion);
                            cheer();
                        })
                        .wait(2.0)
                        .then([this] { rootTimeline->play("EatingBgCome", false); })
                        .wait(2.0)
                        .then([this] {
                            playEffect(kBreakfastStart);
                            // Both children leave their acting animation, including the "MainAni"
                            // that introStages loops on child 1, so that dropFood can play
                            // "EatingAni" on the same timelines. The breathing timelines are not
                            // touched.
                            for (int j : {1, 0}) {
                                actTimelines[j]->stop();
                                actTimelines[j]->play("Empty", false);
                            }
                            eatingTimeline->play("EatingAni0", true);
                            eatingItems.objects[0].enabled = true;
                        }));
}

// --- eating: egg and toast (food), tea and milk (drinks); 0 and 2 go to child 1, 1 and 3 to child 0 ---

void GamePlaySceneCleaning::dropFood(int i) {
    // Touches stay blocked while a child eats or drinks. Each path below clears the flag itself,
    // except the one that finishes the activity.
    stageBusy = true;
    acceptDrop(eatingItems.objects[i]);
    eatingTimeline->play(indexed("EatingDrop", i), false);
    // The remainder picks the child: items 0 and 2 give timeline 1, items 1 and 3 give timeline 0.
    actTimelines[i % 2 == 0 ? 1 : 0]->play("EatingAni", false);

    // Splits the items by kind, not by child: 0 and 1 are eaten with a cheer, 2 and 3 are drunk
    // with praise, and the last drink ends the activity.
    const bool food = i < 2;
    if (food) {
        playEffect(kEating);
        bc::runOn(this, bc::steps()
                            .wait(2.0)
                            .then([this] {
                                stopAllEffect();
                                cheer();
                            })
                            .wait(2.0)
                            .then([this, i] {
                                stageBusy = false;
                                eatingTimeline->play(indexed("EatingAni", i + 1), true);
                                // Food 0 enables item 1 and food 1 enables item 2, the first
                                // drink, so the index stays inside the group of four.
                                eatingItems.objects[i + 1].enabled = true;
                            }));
        return;
    }
    bc::runOn(this, bc::steps()
                        .wait(0.5)
                        .then([this] { playEffect(kDrinking, true); })
                        .wait(2.0)
                        .then([this] {
                            stopAllEffect();
                            // Restarts the particle effect if there is one; the sequence goes on
                            // without it otherwise.
                            if (DressUpEnd) DressUpEnd->resetSystem();
                        })
                        .wait(2.0)
                        .then([this, i] {
                            praise();
                            if (i == 3) {
                                finishActivity();  // the stages stay busy: the popup takes the touches
                                return;
                            }
                            // Only item 2 gets this far, since food returned earlier and item 3
                            // has just finished, so the next item can be written as a plain 3.
                            stageBusy = false;
                            eatingTimeline->play("EatingAni3", true);
                            eatingItems.objects[3].enabled = true;
                        }));
}
