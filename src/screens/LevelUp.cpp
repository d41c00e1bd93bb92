/*
 * Builds the reward popup over a finished activity and turns a tap on home, replay or next into a
 * change of scene. init loads the scene file, finds the buttons, text and particle systems in it
 * and leaves taps off; showLevel then plays the reward steps and turns taps on in its last one.
 * returncapture switches the popup to its last-activity look, which also takes the next button out
 * of play. A button that leads somewhere removes the event listeners first and only then has the
 * new scene created, so that the new scene keeps its own.
 */
#include "screens/LevelUp.h"

#include "common/HitTest.h"
#include "common/Platform.h"
#include "engine/Menu.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SceneReader.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"
#include "promotion/exitMenu.h"
#include "screens/GamePlaySceneSelection.h"

namespace {

const char kLevelUpFile[] = "levelUpMenu.csb";
constexpr float kLevelUpGlobalZ = 1.5f;

// The cast gives null when the child is not a particle system, so users of the result test it
// before each call.
bc::ParticleSystem* particlesNamed(bc::Node* root, const char* name) {
    return root ? dynamic_cast<bc::ParticleSystem*>(bc::sceneChild(root, name)) : nullptr;
}

}  // namespace

std::shared_ptr<LevelUp> LevelUp::createLevelUp(bc::Menu* menu, bc::Layer* host, unsigned sceneNumber) {
    return create(menu, host, sceneNumber);
}

std::shared_ptr<LevelUp> LevelUp::create(bc::Menu* menu, bc::Layer* host, unsigned sceneNumber) {
    auto popup = std::make_shared<LevelUp>();
    return popup->init(menu, host, sceneNumber) ? popup : nullptr;
}

bool LevelUp::init(bc::Menu* menu, bc::Layer* host, unsigned sceneNumber) {
    sceneNumber_ = sceneNumber;
    host_ = host;

    touchListener_ = bc::TouchListener::create();
    touchListener_->swallowTouches = true;
    touchListener_->onBegan = [this](const bc::Touch& touch) { return onTouchBegan(touch); };
    gameDirector().events().addNodeListener(touchListener_, this);
    touchEnabled_ = false;

    auto root = bc::SceneReader::createNode(kLevelUpFile);
    // Nothing in this class turns the menu back on: the three buttons leave by replacing the whole
    // scene.
    if (menu) {
        menu->setEnabled(false);
        menu->setVisible(false);
    }
    root->setPosition(480, 320);
    root->setAnchorPoint({0.5f, 0.5f});
    root->setScale(1);
    // In front of the activity, behind the exit popup (2) and the promotion layers (3) that the
    // child can still open over it: in front of them it hid the exit question while its "yes" and
    // "no" answered under the popup's buttons.
    root->setGlobalZOrder(kLevelUpGlobalZ);
    root_ = root.get();
    addChild(root, 15);

    timeline_ = bc::SceneReader::createTimeline(kLevelUpFile);
    timeline_->runOn(root_);

    home_ = bc::sceneChild(root_, "home");
    replay_ = bc::sceneChild(root_, "replay");
    next_ = bc::sceneChild(root_, "next");
    bc::Node* popup = bc::sceneChild(root_, "popup");
    popupText_ = popup ? bc::sceneChild(popup, "Text") : nullptr;
    hearts_ = {particlesNamed(root_, "heart0"), particlesNamed(root_, "heart1")};
    star_ = particlesNamed(root_, "star");
    // Kept still until showLevel restarts them one after the other with resetSystem.
    for (bc::ParticleSystem* particles : {hearts_[0], hearts_[1], star_}) {
        if (particles) particles->stopSystem();
    }
    return true;
}

void LevelUp::onEntryTransitionFinished() {
    bc::Layer::onEntryTransitionFinished();
}

void LevelUp::showLevel() {
    bc::runOn(this, bc::steps()
                        .then([this] {
                            playEffect("sounds/when-sparkles-drop.mp3");
                            timeline_->play("ToyRewardGiven", false);
                        })
                        .wait(0.33)
                        .then([this] {
                            if (hearts_[0]) hearts_[0]->resetSystem();
                        })
                        .wait(0.15)
                        .then([this] {
                            if (hearts_[1]) hearts_[1]->resetSystem();
                        })
                        .wait(1.0)
                        .then([this] {
                            if (star_) star_->resetSystem();
                            playEffect("sounds/congratulation.mp3");
                            timeline_->play("TextAni", true);
                            touchEnabled_ = true;
                        }));
}

void LevelUp::returncapture() {
    if (popupText_) popupText_->setVisible(false);
    bc::Node* popup = root_ ? bc::sceneChild(root_, "popup") : nullptr;
    if (bc::Node* lastText = popup ? bc::sceneChild(popup, "Text1") : nullptr) lastText->setVisible(true);
    // Hiding the button is enough to disable it, because onTouchBegan tests its visibility before
    // its box.
    if (next_) next_->setVisible(false);
}

void LevelUp::runSceneNumber(unsigned sceneNumber) {
    runScene(createActivityScene(sceneNumber));
}

bool LevelUp::onTouchBegan(const bc::Touch& touch) {
    if (!touchEnabled_) return false;
    // The exit popup lets every touch through: its panel lies over all three buttons.
    if (exitPanelCovers(host_, touch.location)) return false;
    const bc::Vec2 at = touch.location;
    // Sounds for a touch anywhere that gets this far, also for one that misses all three buttons.
    playEffect("sounds/selection.mp3");

    if (hitsBox(home_, at)) {
        gameDirector().events().removeAllEventListeners();
        runScene(GamePlaySceneSelection::createScene());
    } else if (isActivity(sceneNumber_) && hitsBox(replay_, at)) {
        gameDirector().events().removeAllEventListeners();
        runSceneNumber(sceneNumber_);
    } else if (next_ && next_->isVisible() && isActivity(sceneNumber_ + 1) && hitsBox(next_, at)) {
        // Without a next activity the tap must not strip the listeners: the screen would stay dead.
        gameDirector().events().removeAllEventListeners();
        // From activity 2 this opens 3. From 4 the sum is 5, outside the range 1 to 4, so the
        // condition above fails and the tap only makes its sound.
        runSceneNumber(sceneNumber_ + 1);
    }
    // Never claimed: the activity below gets the touch as well.
    return false;
}
