// The scrubbing stages: the cabinet (spray, then wipe the dirt away) and the dishes (three plates, each
// scrubbed and then rinsed under the tap). Sections: the scrub step, cabinet, dishes.
#include <string>

#include "activities/OpacityStep.h"
#include "activities/StageDrag.h"
#include "activities/kitchen/GamePlaySceneCleaning.h"
#include "activities/kitchen/KitchenSizes.h"
#include "activities/kitchen/KitchenSounds.h"
#include "engine/Actions.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"

using namespace kitchen;

namespace {

// Serves both as the length of the panel's fade and as the wait after it, so the timeline that
// brings the items in starts only once the panel is fully there. Changing one use without the
// other would break that.
constexpr double kPanelFadeIn = 2.0;
// Seconds a finished tool takes to glide home. It is shorter than the 1.0 s wait at the head of
// the finishing chains, so the tool is back in place before the completion sound and the cheer.
constexpr double kToolHome = 0.3;
/// A dirt layer this transparent (or more) is clean: the next move over it finishes the scrub.
constexpr int kCleanOpacity = 21;
/// The sponge sound plays once every this many moves in a row over the target.
constexpr int kSpongeSoundEvery = 40;

// A null node is skipped, so a layer that is absent does not stop the rest of a stage's steps.
void setLayerOpacity(bc::Node* node, uint8_t opacity) {
    if (node) node->setOpacity(opacity);
}

void setShown(bc::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

// --- the scrub step ---

bool GamePlaySceneCleaning::scrubStep(bool over, bc::Node* dirt, bc::Node* second, bool secondRises,
                                      bc::Node* foam) {
    // Leaving the target resets only the run of moves and hides the foam. The dirt keeps the
    // opacity it has reached, so the child carries on from there when the tool comes back.
    if (!over) {
        scrubCount = 0;
        setShown(foam, false);
        return false;
    }
    // The test comes before the fade and is strict: opacity 21 is still faded, and 20 is the first
    // value that ends the scrub. With steps of one unit, a layer at 255 reaches 20 after 235 moves
    // and move 236 returns true. A null dirt layer finishes at once, so the stage cannot get stuck
    // on it.
    if (!dirt || dirt->opacity() < kCleanOpacity) return true;
    setShown(foam, true);
    // The count goes up before the test, so the sound comes on moves 40, 80 and so on, not on the
    // first. Slipping off after 39 moves starts the count again without a sound.
    if (++scrubCount % kSpongeSoundEvery == 0) playEffect(kCleaningWithSponge);
    stepOpacity(dirt, -1);
    // With secondRises the two layers cross-fade; without it they fade out together. The stepping
    // stops short of the end values, so the finish methods set those themselves.
    stepOpacity(second, secondRises ? 1 : -1);
    return false;
}

// --- cabinet (task button 2) ---

void GamePlaySceneCleaning::openCabinet() {
    // The first cabinet item is enabled in the last step, about 3.33 s after the tap (0.3333 + 2.0
    // + 1.0), so it cannot be taken while the panel or the items are still coming in.
    bc::runOn(this, bc::steps()
                        .wait(kTaskButtonPress)
                        .then([this] {
                            if (cabinetPanel) cabinetPanel->run(bc::act::fadeIn(kPanelFadeIn));
                        })
                        .wait(kPanelFadeIn)
                        .then([this] { cabinetTimeline->play("cabinitemCome", false); })
                        .wait(1.0)
                        .then([this] {
                            cabinetTimeline->play("cabinitemAni0", true);
                            cabinetItems.objects[0].enabled = true;
                        }));
}

// The spray stays where it was dropped and "cabinitemDrop" sprays from there.
void GamePlaySceneCleaning::dropSpray() {
    // The drop is accepted at once, and everything after it is timed. The second cabinet item
    // becomes live 9.0 s later (0.5 + 4.0 + 1.0 + 2.0 + 1.5), when the first has been taken away.
    acceptDrop(cabinetItems.objects[0]);
    cabinetTimeline->play("cabinitemDrop", false);
    bc::runOn(this, bc::steps()
                        .wait(0.5)
                        .then([this] { playEffect(kHandShower, true); })
                        .wait(4.0)
                        .then([this] {
                            // Ends the shower sound that was started 4.0 s earlier. It has to come
                            // before the completion sound, which would otherwise be stopped along
                            // with it.
                            stopAllEffect();
                            playEffect(kCompletion);
                        })
                        .wait(1.0)
                        .then([this] { cheer(); })
                        .wait(2.0)
                        .then([this] { cabinetTimeline->play("cabinitemRemove0", false); })
                        .wait(1.5)
                        .then([this] {
                            cabinetTimeline->play("cabinitemAni1", true);
                            cabinetItems.objects[1].enabled = true;
                        }));
}

void GamePlaySceneCleaning::finishCabinetScrub() {
    setLayerOpacity(cabinetDirt, 0);
    setLayerOpacity(cabinetDust, 0);
    // The dishes count their moves with the same counter, so it must not carry over.
    scrubCount = 0;
    StageObject& cloth = cabinetItems.objects[1];
    acceptDrop(cloth);
    // The move that finishes a scrub returns from scrubStep before the foam is touched, so the
    // foam shown by the move before it is still visible here.
    setShown(cabinetBubble, false);
    glideTo(cloth.node, cloth.home, kToolHome);
    bc::runOn(this, bc::steps()
                        .wait(1.0)
                        .then([this] {
                            playEffect(kCompletion);
                            cheer();
                        })
                        .wait(2.0)
                        .then([this] { cabinetTimeline->play("cabinitemRemove1", false); })
                        .wait(1.5)
                        .then([this] {
                            if (cabinetPanel) cabinetPanel->run(bc::act::fadeOut(1.0));
                        })
                        .wait(1.0)
                        .then([this] {
                            // Hidden only after the 1.0 s fade has run; hiding it together with
                            // the fade would make the panel vanish at once.
                            setShown(cabinetPanel, false);
                            rootTimeline->play("btnAni3", true);
                            taskButtonEnabled[3] = true;
                        }));
}

// --- dishes (task button 3) ---

void GamePlaySceneCleaning::openDishes() {
    // Runs once for all three plates. Later plates come in through nextPlateOrEggs, which repeats
    // the last steps of this chain without the button press and the panel fade.
    bc::runOn(this, bc::steps()
                        .wait(kTaskButtonPress)
                        .then([this] {
                            if (dishPanel) dishPanel->run(bc::act::fadeIn(kPanelFadeIn));
                        })
                        .wait(kPanelFadeIn)
                        .then([this] { dishTimeline->play("plateCome", false); })
                        .wait(1.0)
                        .then([this] {
                            playEffect(kWashDishes);
                            dishTimeline->play("dishitemAni0", true);
                            washItems.objects[0].enabled = true;
                        }));
}

void GamePlaySceneCleaning::finishDishScrub() {
    // Completes the cross-fade: the first layer is gone and the second fully covers the plate,
    // ready for rinsePlate to fade it out.
    setLayerOpacity(plateInnerItems[0], 0);
    setLayerOpacity(plateInnerItems[1], 255);
    StageObject& sponge = washItems.objects[0];
    acceptDrop(sponge);
    scrubCount = 0;
    setShown(dishBubble, false);
    glideTo(sponge.node, sponge.home, kToolHome);
    bc::runOn(this, bc::steps()
                        .wait(1.0)
                        .then([this] {
                            playEffect(kCompletion);
                            cheer();
                        })
                        .wait(2.0)
                        .then([this] {
                            dishTimeline->play("dishitemAni1", true);
                            // The second wash item becomes live 3.0 s after the scrub ends, so the
                            // rinse cannot start during the cheer.
                            washItems.objects[1].enabled = true;
                        }));
}

// The tap on the water tap: the foam rinses off, then the plate goes and the next one comes (or,
// after the third, the dishes close and breakfast begins).
void GamePlaySceneCleaning::rinsePlate() {
    dishTimeline->stop();
    dishTimeline->play("dishitemEmpty1", false);
    bc::runOn(this, bc::steps()
                        .wait(kTapPress)
                        .then([this] {
                            dishTimeline->play("NulWorking", true);
                            playEffect(kShower, true);
                            // The fade lasts as long as the wait that follows, so the shower
                            // animation and sound end just as the layer has gone. Change both
                            // times together.
                            if (plateInnerItems[1]) plateInnerItems[1]->run(bc::act::fadeOut(4.0));
                        })
                        .wait(4.0)
                        .then([this] {
                            dishTimeline->play("NulEmpty", false);
                            stopAllEffect();
                            playEffect(kCompletion);
                        })
                        .wait(1.0)
                        .then([this] { cheer(); })
                        .wait(2.0)
                        .then([this] { dishTimeline->play("RemovePlate", false); })
                        .wait(1.0)
                        .then([this] { nextPlateOrEggs(); }));
}

void GamePlaySceneCleaning::nextPlateOrEggs() {
    // platesWashed is raised only when another plate follows, so here it counts the plates before
    // the one just rinsed: 0 leads to the second plate, 1 to the third, and 2 means the third is
    // done. It stays at 2 afterwards.
    if (platesWashed == 2) {
        bc::runOn(this, bc::steps()
                            .wait(1.0)
                            .then([this] {
                                if (dishPanel) dishPanel->run(bc::act::fadeOut(1.0));
                            })
                            .wait(1.0)
                            .then([this] {
                                setShown(dishPanel, false);
                                rootTimeline->play("RemoveButton", false);
                            })
                            .wait(3.0)
                            .then([this] {
                                playEffect(kEggsLove);
                                // Hands over to the egg stage 5.0 s after the third plate has gone
                                // (1.0 + 1.0 + 3.0): its hint starts to loop and its first item
                                // becomes live.
                                actTimelines[0]->play("MainAni", true);
                                eggTimeline->play("eggitemAni0", true);
                                eggItems.objects[0].enabled = true;
                            }));
        return;
    }
    ++platesWashed;
    // The cast gives null when dishPlate is null or not a sprite; the picture then stays as it was
    // and the sequence still goes on. Only 1.png and 2.png are set here, for the second and third
    // plates.
    if (auto* plate = dynamic_cast<bc::Sprite*>(dishPlate))
        plate->setPicture("cleaningplates/" + std::to_string(platesWashed) + ".png");
    // Undoes the end state of finishDishScrub before the plate comes back into view: the first
    // layer is opaque again, and the second is clear so that it can rise once more.
    setLayerOpacity(plateInnerItems[0], 255);
    setLayerOpacity(plateInnerItems[1], 0);
    bc::runOn(
        this,
        bc::steps().wait(1.0).then([this] { dishTimeline->play("plateCome", false); }).wait(1.0).then([this] {
            playEffect(kWashDishes);
            dishTimeline->play("dishitemAni0", true);
            washItems.objects[0].enabled = true;
        }));
}
