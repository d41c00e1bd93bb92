// Sections: the panel, touches, the capture and its report, putting the panel away.
#include "activities/Snapshot.h"

#include <sstream>

#include "activities/ActivityScene.h"
#include "common/PausedTimeline.h"
#include "common/HitTest.h"
#include "common/Platform.h"
#include "engine/Actions.h"
#include "engine/Capture.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SceneReader.h"
#include "engine/Sprite.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"

namespace {

// The save button's pulse, and the close button's bounce and tint.
constexpr float kPulseSeconds = 0.4f, kPulseHigh = 2.0f, kPulseLow = 1.5f;
constexpr double kBounceSeconds = 0.2;
constexpr float kBounceFirst = 1.0f, kBounceSecond = 1.2f;
constexpr bc::Color3B kPressedTint{190, 190, 190};
constexpr bc::Color3B kNoTint{255, 255, 255};

// Follows "a/b" from `root` one child at a time, so a missing step is reported with its file.
bc::Node* stageNode(bc::Node* root, const char* path) {
    if (!root || !path) return nullptr;
    std::istringstream steps(path);
    bc::Node* node = root;
    for (std::string name; node && std::getline(steps, name, '/');) node = bc::sceneChild(node, name);
    return node;
}

void setVisible(bc::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// True while `layer` is part of the scene on show and no other scene is about to replace it.
bool isOnShow(bc::Node& layer) {
    bc::Director& director = gameDirector();
    return layer.isRunning() && layer.root() == director.runningScene() && !director.hasPendingScene();
}

}  // namespace

// --- the panel ---

Snapshot::Snapshot(ActivityScene& host, const SnapshotSettings& settings, SnapshotNodes nodes)
    : host_(host), settings_(settings), nodes_(nodes) {
    auto panel = bc::SceneReader::createNode(kSnapshotSceneFile);
    panel_ = panel.get();
    host_.addChild(panel, kSnapshotPanelZ);
    timeline_ = pausedTimeline(kSnapshotSceneFile, panel_);

    bc::Node* frame = bc::sceneChild(panel_, "frame");
    photo_ = dynamic_cast<bc::Sprite*>(bc::sceneChild(frame, "pic"));
    save_ = bc::sceneChild(frame, "save");
    close_ = bc::sceneChild(frame, "cross");
    if (photo_) {
        const bc::Size size = photo_->contentSize();
        photoSlot_ = {size.width * photo_->scaleX(), size.height * photo_->scaleY()};
    }
    if (settings_.savePulses && save_) host_.scaleUpDown(save_, kPulseSeconds, kPulseHigh, kPulseLow);
    if (settings_.panelButtonsOnTop) {
        if (save_) save_->setGlobalZOrder(1);
        if (close_) close_->setGlobalZOrder(1);
    }
}

Snapshot::~Snapshot() = default;

// --- touches ---

bool Snapshot::touchBegan(bc::Vec2 location) {
    // The camera stays at scale 1 behind the panel: a hidden camera must not photograph the panel.
    if (hitsSeenButton(nodes_.camera, location)) {
        takePhoto();
        if (settings_.cameraEndsTouch) return true;
    }
    // Save and close are tested on every touch; at rest the panel is off screen, out of reach.
    if (hitsBox(save_, location)) {
        putPanelAway(true);
        return true;
    }
    if (hitsBox(close_, location)) {
        putPanelAway(false);
        return true;
    }
    return false;
}

// --- the capture and its report ---

void Snapshot::takePhoto() {
    host_.disableSceneTouch();
    host_.playEffect(kCameraSound);
    host_.playEffect(kCameraCompletionSound);
    hideForPhoto();
    // A new photo must be read from its file, never from a texture cached under the same name.
    gameDirector().removeAllTextures();

    bc::ScreenCapture* capture = bc::ScreenCapture::of(&gameDirector());
    if (!capture) {
        onScreenShot(false);
        return;
    }
    // The report comes on a later frame: by then the layer may be gone or leaving.
    std::weak_ptr<bc::Node> handle = host_.self();
    capture->capture(kPhotoFile, [handle](bool succeeded, const std::string& outputFile) {
        std::shared_ptr<bc::Node> layer = handle.lock();
        if (!layer || !isOnShow(*layer)) return;
        if (auto* activity = dynamic_cast<ActivityScene*>(layer.get()))
            activity->onScreenShot(succeeded, outputFile);
    });
}

void Snapshot::hideForPhoto() {
    if (settings_.tapStopsBurst && nodes_.burst) nodes_.burst->stopSystem();
    setVisible(nodes_.home, false);
    setVisible(nodes_.next, false);
    setVisible(nodes_.camera, false);
    host_.hideSoundBtn();
    for (const char* path : settings_.hiddenStageNodes) setVisible(stageNode(nodes_.root, path), false);
    if (settings_.tapResetsLayerScale) host_.setScale(1, 1);
}

void Snapshot::showAfterPhoto() {
    setVisible(nodes_.home, true);
    setVisible(nodes_.camera, true);
    setVisible(nodes_.next, true);
    host_.showSoundBtn();
    for (const char* path : settings_.restoredStageNodes) setVisible(stageNode(nodes_.root, path), true);
}

void Snapshot::onScreenShot(bool succeeded) {
    if (!succeeded) {
        // Nothing came in to put the buttons back, so the wait does it.
        bc::runOn(&host_, bc::steps().wait(kPhotoFailedDelay).then([this] {
            host_.enableSceneTouch();
            showAfterPhoto();
        }));
        return;
    }
    timeline_->play(kSnapAnimation, false);
    bc::runOn(&host_, bc::steps().wait(kPhotoShownDelay).then([this] { host_.enableSceneTouch(); }));
    showPhotoFile();
}

void Snapshot::showPhotoFile() {
    if (!photo_) return;
    auto loaded = bc::Sprite::create(gameFiles().writablePath() + kPhotoFile);
    if (!loaded->texture()) return;
    photo_->setTexture(loaded->texture());
    // The capture has the window's pixel size; the frame's slot is in design units.
    const bc::Size size = photo_->contentSize();
    photo_->setScale(photoSlot_.width / size.width, photoSlot_.height / size.height);
}

// --- putting the panel away ---

void Snapshot::putPanelAway(bool saved) {
    if (!saved && close_) {
        close_->run(bc::act::spawn({bc::act::sequence({bc::act::scaleTo(kBounceSeconds, kBounceFirst),
                                                       bc::act::scaleTo(kBounceSeconds, kBounceSecond)}),
                                    bc::act::sequence({bc::act::tintTo(kBounceSeconds, kPressedTint),
                                                       bc::act::tintTo(kBounceSeconds, kNoTint)})}));
    }
    showAfterPhoto();
    timeline_->play(kSnapOutAnimation, false);
    if (saved) host_.playEffect(kPhotoSaveSound);
}
