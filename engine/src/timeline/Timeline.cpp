#include "engine/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/TimelineRecorder.h"

namespace bc {
namespace {

// Part of one frame's time by which the carried time may fall short and still count as a frame
// (sums of clock ticks are not exact).
constexpr double kFrameSlack = 1e-6;

}  // namespace

// The action that carries a timeline on its node. It owns the timeline (a timeline run and then
// forgotten by the game keeps playing) and tells it when the node stops or drops it, so the timeline
// never steps or applies frames to a node that is gone.
class Timeline::Driver : public Action {
  public:
    explicit Driver(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}
    ~Driver() override { release(); }

    double step(double dt) override {
        if (timeline_) timeline_->step(dt);
        return 0;  // open-ended: all of dt is used
    }
    void stop() override {
        release();
        Action::stop();
    }

  private:
    void release() {
        // Moved out first: detaching may drop the last owner of the timeline.
        auto timeline = std::move(timeline_);
        if (timeline && timeline->driver_ == this) {
            timeline->driver_ = nullptr;
            timeline->node_.reset();
            timeline->playing_ = false;  // nothing steps it any more
        }
    }

    std::shared_ptr<Timeline> timeline_;
};

namespace {
const TimelineDesc kNoTimeline{};
}

std::shared_ptr<Timeline> Timeline::create(std::shared_ptr<const SceneFileDesc> file, std::string fileName) {
    return std::shared_ptr<Timeline>(new Timeline(std::move(file), std::move(fileName)));
}

Timeline::Timeline(std::shared_ptr<const SceneFileDesc> file, std::string fileName)
    : file_(std::move(file)), fileName_(std::move(fileName)) {
    missReported_.assign(desc().tracks.size(), false);
}

Timeline::~Timeline() = default;

const TimelineDesc& Timeline::desc() const {
    return file_ && file_->timeline ? *file_->timeline : kNoTimeline;
}

void Timeline::runOn(Node* node) {
    auto keep = shared_from_this();
    detach();
    if (!node) return;
    node_ = node->weak_from_this();
    auto driver = std::make_shared<Driver>(keep);
    driver_ = driver.get();
    node->run(std::move(driver));
    if (hasRange_) apply(frame_);
}

void Timeline::detach() {
    Driver* driver = driver_;
    auto node = node_.lock();
    driver_ = nullptr;
    node_.reset();
    if (driver && node) node->stopAction(driver);
}

Node* Timeline::node() const {
    return node_.lock().get();
}

bool Timeline::hasAnimation(const std::string& name) const {
    return desc().animations.count(name) != 0;
}

void Timeline::report(const char* what, const std::string& animation, bool loop, int frame) const {
    Director* director = Director::current();
    TimelineRecorder* recorder = director ? director->attached<TimelineRecorder>() : nullptr;
    if (!recorder) return;
    Node* on = node();
    recorder->record({director->time(), what, on ? on->name() : "", animation, loop, frame, fileName_});
}

void Timeline::play(const std::string& name, bool loop) {
    auto it = desc().animations.find(name);
    if (it == desc().animations.end()) {
        logMiss(fileName_, name, "animation");
        return;
    }
    report("play", name, loop, it->second.start);
    ++generation_;
    animation_ = name;
    range_ = it->second;
    hasRange_ = true;
    loop_ = loop;
    frame_ = range_.start;
    carried_ = 0;
    playing_ = true;
    selectTracks(false);
    apply(frame_);
    if (range_.start == range_.end) finishRange();
}

void Timeline::gotoFrameAndPause(int frame) {
    report("goto", "", false, std::max(frame, 0));
    ++generation_;
    animation_.clear();
    range_ = {0, desc().duration};
    hasRange_ = true;
    loop_ = false;
    playing_ = false;
    frame_ = std::max(frame, 0);
    carried_ = 0;
    selectTracks(true);
    apply(frame_);
}

void Timeline::pause() {
    report("pause", animation_, loop_, frame_);
    playing_ = false;
}

void Timeline::resume() {
    // A once-played range that already ended stays ended; resuming it must not report its end again.
    if (!hasRange_ || (!loop_ && frame_ >= range_.end)) return;
    report("resume", animation_, loop_, frame_);
    playing_ = true;
}

void Timeline::stop() {
    report("stop", animation_, loop_, frame_);
    ++generation_;
    playing_ = false;
    hasRange_ = false;
    animation_.clear();
}

void Timeline::step(double dt) {
    if (!playing_ || dt <= 0) return;
    const double frameTime = 1.0 / desc().fps;
    carried_ += dt;
    bool moved = false;
    std::shared_ptr<Timeline> keep;
    // The slack that absorbs rounding is a small part of one frame: an absolute one would swallow
    // whole frames of a fast timeline and never let the carried time run out.
    const double slack = frameTime * kFrameSlack;
    while (playing_ && carried_ + slack >= frameTime) {
        carried_ = std::max(carried_ - frameTime, 0.0);
        if (frame_ >= range_.end) {
            if (!loop_) {
                playing_ = false;
                break;
            }
            frame_ = range_.start;
        } else {
            ++frame_;
        }
        moved = true;
        if (frame_ == range_.end) {
            apply(frame_);
            moved = false;
            uint64_t generation = generation_;
            // The callback may drop this timeline's last owner (stopping the node's actions releases
            // the driver), and this loop still reads members afterwards.
            if (!keep) keep = shared_from_this();
            finishRange();
            // The callback may have started something else; its state wins over this loop.
            if (generation != generation_) return;
        }
    }
    if (moved) apply(frame_);
}

void Timeline::finishRange() {
    if (!loop_) {
        playing_ = false;
        carried_ = 0;
    }
    if (lastFrameCallback_) {
        auto callback = lastFrameCallback_;  // a copy: the callback may replace itself
        callback();
    }
}

void Timeline::selectTracks(bool all) {
    const auto& tracks = desc().tracks;
    activeTracks_.clear();
    for (size_t i = 0; i < tracks.size(); ++i)
        if (all || (tracks[i].firstFrame() <= range_.end && tracks[i].lastFrame() >= range_.start))
            activeTracks_.push_back(i);
}

void Timeline::apply(int frame) {
    if (node_.expired()) return;
    for (size_t index : activeTracks_) applyTrack(index, frame);
}

void Timeline::applyTrack(size_t index, int frame) {
    auto node = node_.lock();
    if (!node) return;
    const TrackDesc& track = desc().tracks[index];
    Node* target = node->findByPath(track.node);
    if (!target) {
        if (!missReported_[index]) {
            missReported_[index] = true;
            logMiss(fileName_, track.node, "timeline node");
        }
        return;
    }
    auto value = track.sample(frame);
    if (!value) return;
    const auto& n = value->numbers;
    switch (track.property) {
        case TrackProperty::Position:
            target->setPosition(n[0], n[1]);
            break;
        case TrackProperty::Scale:
            target->setScale(n[0], n[1]);
            break;
        case TrackProperty::Rotation:
            target->setRotation(n[0]);
            break;
        case TrackProperty::Opacity:
            target->setOpacity(static_cast<uint8_t>(n[0]));
            break;
        case TrackProperty::Visible:
            target->setVisible(value->flag);
            break;
        case TrackProperty::Color:
            target->setColor(
                {static_cast<uint8_t>(n[0]), static_cast<uint8_t>(n[1]), static_cast<uint8_t>(n[2])});
            break;
        case TrackProperty::Picture:
            // Only sprites show pictures. A held key repeats every frame, so an unchanged name is skipped.
            if (auto* sprite = dynamic_cast<Sprite*>(target)) {
                if (sprite->picture() != value->text) sprite->setPicture(value->text);
            }
            break;
    }
}

}  // namespace bc
