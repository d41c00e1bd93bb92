#include "engine/FrameAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace bc {

FrameAnimation::FrameAnimation(std::vector<std::string> pictures, double delay)
    : TimedAction(0), frames_(std::move(pictures)), delay_(delay > 0 ? delay : 0) {
    duration_ = delay_ * double(frames_.size());
}

std::shared_ptr<FrameAnimation> FrameAnimation::create(std::vector<std::string> pictures, double delay) {
    return std::make_shared<FrameAnimation>(std::move(pictures), delay);
}

void FrameAnimation::addFrame(const std::string& picture) {
    frames_.push_back(picture);
    duration_ = delay_ * double(frames_.size());
}

void FrameAnimation::start(Node* target) {
    TimedAction::start(target);
    shown_ = -1;
}

void FrameAnimation::update(double progress) {
    auto* sprite = dynamic_cast<Sprite*>(target());
    // Progress 0 belongs to the time before the first picture (a repeat restarting at the end of a
    // pass must not hide that pass's last picture).
    if (!sprite || frames_.empty() || progress <= 0) return;
    const int count = int(frames_.size());
    // Frame i covers the delays (i, i+1]: an action first steps a whole frame after it starts, so the
    // first picture still gets its full delay on screen, and the end shows the last picture.
    const int index = std::clamp(int(std::ceil(progress * count - 1e-9)) - 1, 0, count - 1);
    if (index == shown_) return;
    shown_ = index;
    auto texture = TextureCache::of(sprite->director()).load(frames_[size_t(index)]);
    if (texture) sprite->setPicture(frames_[size_t(index)]);
}

}  // namespace bc
