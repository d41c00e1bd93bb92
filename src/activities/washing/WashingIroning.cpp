// Ironing, three garments one at a time: the child lays the creased garment on the board (3.5 s to
// the spray), taps the spray bottle (7 s to the iron), then rubs the iron over the garment until its
// pressed look is fully shown; 4 s later the next garment waits, or after the third the activity ends.
// Sections: laying, spraying, ironing, finishing a garment, the iron let go early.
#include "activities/IndexedName.h"
#include "activities/OpacityStep.h"
#include "activities/StageDrag.h"
#include "activities/washing/GamePlaySceneWashingcloth.h"
#include "activities/washing/WashingSizes.h"
#include "activities/washing/WashingSounds.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"

using namespace washing;

namespace {

constexpr int kLastGarment = 2;
/// The pressed look is finished on the first overlapping move once its opacity is above this: from 0,
/// 240 moves raise it and the 241st finishes.
constexpr int kPressedOpacity = 239;
constexpr double kIronGlideSeconds = 0.3;

}  // namespace

// --- laying the garment on the board ---

void GamePlaySceneWashingcloth::pickUpPressItem(int garment) {
    playEffect(kActivityClickSound);
    ironTimeline->stop();
    ironTimeline->play(indexed("pressEmpty", garment), false);
    pressItems.pickUp(garment);
}

void GamePlaySceneWashingcloth::layGarment(int garment) {
    acceptDrop(pressItems[garment]);
    ironTimeline->play(indexed("pressitemDrop", garment), false);
    bc::runOn(this, bc::steps()
                        .wait(0.5)
                        .then([this] { playEffect(kPutInBasket); })
                        .wait(1)
                        .then([this] { cheer(); })
                        .wait(2)
                        .then([this, garment] {
                            ironTimeline->play(indexed("HandShowerAni", garment), true);
                            handShowerEnabled = true;
                        }));
}

// --- spraying (once per garment) ---

void GamePlaySceneWashingcloth::spray() {
    const int garment = pressItems.selected;
    ironTimeline->stop();
    ironTimeline->play(indexed("HandShowerWork", garment), false);
    handShowerEnabled = false;
    bc::runOn(this, bc::steps()
                        .wait(0.5)
                        .then([this] { playEffect(kHandShower, true); })
                        .wait(3)
                        .then([this] {
                            stopAllEffect();
                            playEffect(kCompletion);
                        })
                        .wait(0.5)
                        .then([this] { cheer(); })
                        .wait(2)
                        .then([this, garment] { ironTimeline->play(indexed("ironCome", garment), false); })
                        .wait(1)
                        .then([this, garment] {
                            ironTimeline->play(indexed("ironAni", garment), true);
                            ironEnabled = true;
                        }));
}

// --- ironing: every move of the held iron over the garment presses it a little more ---

void GamePlaySceneWashingcloth::pickUpIron() {
    playEffect(kActivityClickSound);
    ironTimeline->stop();
    ironTimeline->play(indexed("ironEmpty", pressItems.selected), false);
    ironDragging = true;
}

void GamePlaySceneWashingcloth::moveIron(bc::Vec2 point) {
    const int garment = pressItems.selected;
    bc::Node* pressed = pressTargets[static_cast<size_t>(garment)];
    if (!followFinger(iron, point, pressed)) {
        stopAllEffect();
        if (ironSmoke) ironSmoke->setVisible(false);
        ironSoundOn = false;
        return;
    }
    if (pressed->opacity() > kPressedOpacity) {
        finishGarment(garment);
        return;
    }
    if (ironSmoke) ironSmoke->setVisible(true);
    if (!ironSoundOn) {
        ironSoundOn = true;
        playEffect(kIronSound, true);
    }
    stepOpacity(pressed, +1);
}

// --- a garment pressed ---

void GamePlaySceneWashingcloth::finishGarment(int garment) {
    stopAllEffect();
    ironSoundOn = false;
    pressTargets[static_cast<size_t>(garment)]->setOpacity(255);
    if (ironSmoke) ironSmoke->setVisible(false);
    ironEnabled = ironDragging = false;
    glideTo(iron, kIronRest, kIronGlideSeconds);
    bc::runOn(this, bc::steps()
                        .wait(0.5)
                        .then([this] {
                            playEffect(kCompletion);
                            cheer();
                        })
                        .wait(2)
                        .then([this, garment] { ironTimeline->play(indexed("ironRemove", garment), false); })
                        .wait(1.5)
                        .then([this, garment] {
                            if (garment == kLastGarment) {
                                finishActivity();
                                return;
                            }
                            // Only the stages' own flag: a promotion layer opened meanwhile keeps the scene blocked.
                            stageBusy = false;
                            ironTimeline->play(indexed("pressitem", garment + 1), true);
                            pressItems[garment + 1].enabled = true;
                        }));
}

// --- the iron let go before the garment is pressed: back on its stand, the progress kept ---

void GamePlaySceneWashingcloth::releaseIron() {
    stopAllEffect();
    stageBusy = true;
    ironDragging = false;
    glideTo(iron, kIronRest, kIronGlideSeconds);
    bc::runOn(this, bc::steps().wait(kIronGlideSeconds).then([this] {
        stageBusy = false;
        ironTimeline->play(indexed("ironAni", pressItems.selected), true);
    }));
}
