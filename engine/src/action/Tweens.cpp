// The single-property actions: move, scale, rotate, fade, tint and progress, plus wait and call.
// Each captures its starting value when it starts, so a tween inside a sequence begins from wherever
// the node is when its turn comes.
#include <cmath>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace bc {
namespace {

// Does not clamp t, so an overshooting curve carries past the target: 0 to 100 at 1.1 gives 110.
float lerp(float a, float b, double t) {
    return static_cast<float>(a + (b - a) * t);
}

// The subtraction is done in int, so fading downwards works. Clamping before the cast matters with
// overshooting curves: 0 to 255 at 1.1 is 280.5, which holds at 255 instead of failing to fit a
// byte.
uint8_t lerp8(uint8_t a, uint8_t b, double t) {
    return static_cast<uint8_t>(std::lround(std::clamp(a + (b - a) * t, 0.0, 255.0)));
}

class Wait final : public TimedAction {
  public:
    using TimedAction::TimedAction;
    void update(double) override {}
};

// Has no duration, so its first step completes it. fired_ limits it to one call per start, however
// often a composite updates it; a new start arms it again, so a repeat calls the function in each
// round.
class Call final : public TimedAction {
  public:
    explicit Call(std::function<void()> fn) : TimedAction(0), fn_(std::move(fn)) {}
    void start(Node* target) override {
        TimedAction::start(target);
        fired_ = false;
    }
    void update(double) override {
        if (fired_ || stopped_ || !fn_) return;
        fired_ = true;
        // Copy first: the call may stop and release this very action.
        auto fn = fn_;
        // Nothing may touch a member after this line, since the action may be gone by then.
        fn();
    }

  private:
    std::function<void()> fn_;
    bool fired_ = false;
};

class MoveTo final : public TimedAction {
  public:
    MoveTo(double d, Vec2 to, bool relative) : TimedAction(d), to_(to), relative_(relative) {}
    void start(Node* target) override {
        TimedAction::start(target);
        // The target must not be null; the scale, rotate, fade and tint actions rely on this too.
        from_ = target->position();
        // A relative end is fixed at each start. Moving by 5 from x = 10 ends at 15, and a second
        // round of a repeat starts there and ends at 20.
        end_ = relative_ ? from_ + to_ : to_;
    }
    void update(double t) override {
        // Writes an absolute position, so two moves in one spawn do not add up: the later part's
        // value replaces the earlier one's.
        target_->setPosition(lerp(from_.x, end_.x, t), lerp(from_.y, end_.y, t));
    }

  private:
    Vec2 to_, from_, end_;
    bool relative_;
};

class ScaleTo final : public TimedAction {
  public:
    ScaleTo(double d, float sx, float sy) : TimedAction(d), endX_(sx), endY_(sy) {}
    void start(Node* target) override {
        TimedAction::start(target);
        fromX_ = target->scaleX();
        fromY_ = target->scaleY();
    }
    void update(double t) override { target_->setScale(lerp(fromX_, endX_, t), lerp(fromY_, endY_, t)); }

  private:
    float endX_, endY_, fromX_ = 1, fromY_ = 1;
};

class RotateTo final : public TimedAction {
  public:
    RotateTo(double d, float deg, bool relative) : TimedAction(d), deg_(deg), relative_(relative) {}
    void start(Node* target) override {
        TimedAction::start(target);
        from_ = target->rotation();
        end_ = relative_ ? from_ + deg_ : deg_;
    }
    // Angles are blended as plain numbers without wrapping: from 350 to 10 turns back through 340
    // degrees, not forward through 20.
    void update(double t) override { target_->setRotation(lerp(from_, end_, t)); }

  private:
    float deg_, from_ = 0, end_ = 0;
    bool relative_;
};

class FadeTo final : public TimedAction {
  public:
    FadeTo(double d, uint8_t to) : TimedAction(d), to_(to) {}
    void start(Node* target) override {
        TimedAction::start(target);
        // Begins at the current opacity, so a fade in on a node already at 255 shows no change;
        // set it to 0 first for a visible one.
        from_ = target->opacity();
    }
    void update(double t) override { target_->setOpacity(lerp8(from_, to_, t)); }

  private:
    uint8_t to_, from_ = 255;
};

class TintTo final : public TimedAction {
  public:
    TintTo(double d, Color3B to) : TimedAction(d), to_(to) {}
    void start(Node* target) override {
        TimedAction::start(target);
        from_ = target->color();
    }
    void update(double t) override {
        // The channels are blended and clamped separately, so an overshooting curve can hold one
        // at its limit while the others still move.
        target_->setColor({lerp8(from_.r, to_.r, t), lerp8(from_.g, to_.g, t), lerp8(from_.b, to_.b, t)});
    }

  private:
    Color3B to_, from_;
};

class ProgressTo final : public TimedAction {
  public:
    ProgressTo(double d, bool hasFrom, float from, float to)
        : TimedAction(d), hasFrom_(hasFrom), from_(from), to_(to) {}
    void start(Node* target) override {
        TimedAction::start(target);
        // The cast finds the percentage interface at run time and is repeated on each start. If
        // the node lacks it, or is null, the action logs, changes nothing and still takes its full
        // duration, so the timing of a chain around it is kept.
        meter_ = dynamic_cast<PercentageTarget*>(target);
        if (!meter_) {
            log("progressTo: node \"%s\" shows no percentage", target ? target->name().c_str() : "");
            return;
        }
        // Without a given start the current percentage is read again on each start; with one,
        // every round begins from the same value.
        if (!hasFrom_) from_ = meter_->percentage();
    }
    void update(double t) override {
        if (meter_) meter_->setPercentage(lerp(from_, to_, t));
    }

  private:
    PercentageTarget* meter_ = nullptr;
    bool hasFrom_;
    float from_, to_;
};

}  // namespace

namespace act {

TimedPtr wait(double seconds) {
    return std::make_shared<Wait>(seconds);
}
TimedPtr call(std::function<void()> fn) {
    return std::make_shared<Call>(std::move(fn));
}
TimedPtr moveTo(double s, Vec2 p) {
    return std::make_shared<MoveTo>(s, p, false);
}
TimedPtr moveBy(double s, Vec2 d) {
    return std::make_shared<MoveTo>(s, d, true);
}
TimedPtr scaleTo(double s, float k) {
    return std::make_shared<ScaleTo>(s, k, k);
}
TimedPtr scaleTo(double s, float sx, float sy) {
    return std::make_shared<ScaleTo>(s, sx, sy);
}
TimedPtr rotateTo(double s, float deg) {
    return std::make_shared<RotateTo>(s, deg, false);
}
TimedPtr rotateBy(double s, float deg) {
    return std::make_shared<RotateTo>(s, deg, true);
}
TimedPtr fadeIn(double s) {
    return std::make_shared<FadeTo>(s, 255);
}
TimedPtr fadeOut(double s) {
    return std::make_shared<FadeTo>(s, 0);
}
TimedPtr fadeTo(double s, uint8_t o) {
    return std::make_shared<FadeTo>(s, o);
}
TimedPtr tintTo(double s, Color3B c) {
    return std::make_shared<TintTo>(s, c);
}
TimedPtr progressTo(double s, float p) {
    // The 0 is only a filler: hasFrom is false, so start replaces it with the node's own
    // percentage.
    return std::make_shared<ProgressTo>(s, false, 0.0f, p);
}
TimedPtr progressFromTo(double s, float f, float t) {
    return std::make_shared<ProgressTo>(s, true, f, t);
}

}  // namespace act
}  // namespace bc
