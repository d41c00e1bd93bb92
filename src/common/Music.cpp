/*
 * Sound state lives in the store and in soundOn_: the constructor reads it once, and toggleSound
 * writes both. Switching off only mutes the music, while switching on restores the volume and
 * starts the track again; effects ignore the state. The touch lock is not cached but read from the
 * store on each query, so a change made through one object is seen by the others. Toggling obeys
 * that lock.
 */
#include "common/Music.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "common/Platform.h"
#include "engine/Actions.h"
#include "engine/FrameAnimation.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

Music::Music() {
    // With no stored value the sound counts as on.
    soundOn_ = gameStore().getBool(kSoundStateKey, true);
    setbackGroundMusicVolume(soundOn_ ? 1.0f : 0.0f);
}

// --- sound and music ---

void Music::playbackGroundMusic(const std::string& file) {
    bc::log("sound is on?? %d", soundOn_ ? 1 : 0);
    // With sound off no track is started at all, not even a muted one; the file name is not
    // remembered for later.
    if (soundOn_) gameAudio().playBackgroundMusic(file, true);
}

void Music::setbackGroundMusicVolume(float volume) {
    gameAudio().setBackgroundMusicVolume(volume);
}

unsigned Music::playEffect(const std::string& file, bool loop) {
    return gameAudio().playEffect(file, loop, 1.0f, 0.0f, 1.0f);
}

void Music::stopAllEffect() {
    gameAudio().stopAllEffects();
}

// --- sound button ---

void Music::addSoundButton(float x, float y, bc::Node* target) {
    addSoundButton(bc::Vec2{x, y}, target);
}

void Music::addSoundButton(bc::Vec2 position, bc::Node* target) {
    if (!target) return;
    const char* picture = soundOn_ ? kSoundOnPicture : kSoundOffPicture;
    auto item =
        bc::MenuItemImage::create(picture, picture, [this](bc::Node* sender) { menuSoundCallback(sender); });
    item->setPosition(position);
    item->setName(kSoundButtonName);
    auto menu = bc::Menu::create({item});
    menu->setPosition(0, 0);
    menu->setName(kSoundMenuName);
    target->addChild(menu, 1);
    // Raw pointers, valid only while the scene graph keeps the menu. A second call redirects them,
    // so toggling, showing and hiding then act on the newest button.
    soundItem_ = item.get();
    soundMenu_ = menu.get();
}

void Music::menuSoundCallback(bc::Node* sender) {
    if (sender && sender == soundItem_) toggleSound();
}

void Music::toggleSound() {
    if (!soundItem_) return;
    bool touchOpen = isSceneTouchEnable();
    // The bounce shows the tap was seen even while the lock keeps the state as it is.
    soundItem_->run(bc::act::sequence({bc::act::easeCubicInOut(bc::act::scaleTo(0.2, 0.8f)),
                                       bc::act::easeCubicInOut(bc::act::scaleTo(0.2, 1.0f))}));
    bc::log("is touch :: %d", touchOpen ? 1 : 0);
    if (!touchOpen) return;

    const char* picture;
    if (soundOn_) {
        gameStore().setBool(kSoundStateKey, false);
        soundOn_ = false;
        setbackGroundMusicVolume(0.0f);
        bc::log("sound off call");
        picture = kSoundOffPicture;
    } else {
        gameStore().setBool(kSoundStateKey, true);
        // Must be true before playbackGroundMusic below, which starts nothing otherwise.
        soundOn_ = true;
        setbackGroundMusicVolume(1.0f);
        bc::log("sound on call");
        // Volume alone is not enough: if the sound was off from the start, playbackGroundMusic has
        // not started any track yet.
        playbackGroundMusic("bg.mp3");
        picture = kSoundOnPicture;
    }
    // Both images change, since the item uses one picture for its normal and pressed looks;
    // replacing just one would show the old state during or after a press.
    soundItem_->setNormalImage(bc::Sprite::create(picture));
    soundItem_->setSelectedImage(bc::Sprite::create(picture));
}

void Music::showSoundBtn() {
    if (!soundMenu_) return;
    soundMenu_->setVisible(true);
    soundMenu_->setEnabled(true);
}

void Music::hideSoundBtn() {
    if (!soundMenu_) return;
    soundMenu_->setVisible(false);
    soundMenu_->setEnabled(false);
}

// --- input lock ---

void Music::enableSceneTouch() {
    gameStore().setBool(kTouchStateKey, true);
}

void Music::disableSceneTouch() {
    gameStore().setBool(kTouchStateKey, false);
}

bool Music::isSceneTouchEnable() {
    return gameStore().getBool(kTouchStateKey, true);
}

// --- scene switching ---

void Music::runScene(std::shared_ptr<bc::Scene> scene) {
    // A null scene is ignored and the current one keeps running.
    if (scene) gameDirector().replaceScene(std::move(scene), kSceneFadeSeconds);
}

void Music::runWithInterScene(std::shared_ptr<bc::Scene> scene) {
    runScene(std::move(scene));
}

// --- node animations ---

void Music::shakeNodeEase(bc::Node* node, float dx, float dy, float duration) {
    if (!node) return;
    auto there = bc::act::moveBy(duration, {dx, dy});
    auto back = bc::act::moveBy(duration, {-dx, -dy});
    // The two moves cancel out, so repeats don't drift. Easing wraps the pair, so the speed curve
    // spans the whole round trip of twice the duration.
    node->run(bc::act::repeatForever(bc::act::easeExponentialInOut(bc::act::sequence({there, back}))));
}

void Music::scaleUpDown(bc::Node* node, float duration, float scale1, float scale2) {
    if (!node) return;
    // One cycle lasts four durations: 0.5 gives 2 s. The node's own starting scale is not
    // restored; after the first cycle it swings between scale1 and scale2.
    auto cycle = bc::act::sequence({bc::act::wait(duration), bc::act::scaleTo(duration, scale1),
                                    bc::act::wait(duration), bc::act::scaleTo(duration, scale2)});
    node->run(bc::act::repeatForever(bc::act::easeBounceInOut(cycle)));
}

void Music::playAnimation(bc::Node* node, int count, const char* prefix, float delay, int loops,
                          bool reverse) {
    if (!node || !prefix) return;
    std::vector<std::string> frames;
    char name[512];
    if (reverse) {
        // The directions cover different frames: with count 4, reverse gives 3, 2, 1, 0 but
        // forward gives 1, 2, 3, leaving out picture 0.
        for (int i = count - 1; i >= 0; --i) {
            std::snprintf(name, sizeof name, "%s%d.png", prefix, i);
            frames.emplace_back(name);
        }
    } else {
        for (int i = 1; i < count; ++i) {
            std::snprintf(name, sizeof name, "%s%d.png", prefix, i);
            frames.emplace_back(name);
        }
    }
    // Happens for a forward count of 1 or less, or a reverse count of 0 or less; the node then
    // gets no action.
    if (frames.empty()) return;
    // -1 asks for a run as long as the node lives: the count is taken as unsigned on purpose.
    auto times = static_cast<uint32_t>(loops);
    node->run(bc::act::repeat(bc::FrameAnimation::create(std::move(frames), delay), times));
}
