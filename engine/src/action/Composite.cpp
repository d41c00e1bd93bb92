// The action base and the composites: sequence, spawn, repeat, repeat forever, easing.
//
// Composites run on exact elapsed seconds (advanceTo) rather than on a progress fraction, so a chain of
// waits lands on the same frame as one wait of the summed length. Every composite checks its own
// stopped flag after each call into a part: a part may cancel the whole chain (stopAllActions).
#include <algorithm>
#include <cmath>

#include "engine/Actions.h"
#include "engine/Log.h"

namespace bc {

// Clears done_ but leaves stopped_ as it is, so starting a round again does not undo a cancel.
void Action::start(Node* target) {
    target_ = target;
    done_ = false;
}

void TimedAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
}

// Returns the part of dt this action did not use, so a caller can pass it on. With a duration of
// 1.0 and 0.9 already elapsed, a dt of 0.25 finishes the action and returns 0.15. A done or
// stopped action uses none of it.
double TimedAction::step(double dt) {
    if (done_ || stopped_) return dt;
    elapsed_ += dt;
    // The epsilon lets a sum of frame times that rounding left just short of the duration still
    // count as the end; the max then keeps the leftover from going negative.
    if (elapsed_ >= duration_ - kTimeEpsilon) {
        double left = std::max(0.0, elapsed_ - duration_);
        // Passes duration_ rather than the overshot elapsed_, so the last update lands on the
        // exact end.
        advanceTo(duration_);
        markDone();
        return left;
    }
    advanceTo(elapsed_);
    return 0;
}

// Plain tweens receive a fraction from here; the composites override this to keep working in
// seconds. A zero duration counts as complete, which also avoids dividing by zero.
void TimedAction::advanceTo(double seconds) {
    update(duration_ > 0 ? std::min(1.0, seconds / duration_) : 1.0);
}

namespace {

/// Parts one after another, each started when its turn comes (so it sees the state its turn finds).
class Sequence final : public TimedAction {
  public:
    // The base is initialised before parts_, so total() reads the list before it is moved from.
    // Durations of 1, 0.5 and 2 give starts_ of 0, 1 and 1.5.
    explicit Sequence(std::vector<TimedPtr> parts) : TimedAction(total(parts)), parts_(std::move(parts)) {
        double at = 0;
        for (auto& p : parts_) {
            starts_.push_back(at);
            at += p->duration();
        }
    }

    // Starts no part itself: -1 means none has been entered, and advanceTo enters the first one.
    void start(Node* target) override {
        TimedAction::start(target);
        current_ = -1;
        started_.assign(parts_.size(), false);
        finished_.assign(parts_.size(), false);
    }

    // Each action has its own stopped flag, so the stop goes to all parts; a nested composite then
    // leaves its own loop too.
    void stop() override {
        TimedAction::stop();
        for (auto& p : parts_) p->stop();
    }

    // The way in when another composite or an easing curve drives this one: the fraction is turned
    // back into seconds. Progress of 1 or more maps to duration_ itself, so the end does not
    // depend on a multiplication.
    void update(double progress) override { advanceTo(progress >= 1 ? duration_ : progress * duration_); }

  protected:
    void advanceTo(double seconds) override {
        if (parts_.empty()) return;
        // At the end every remaining part is finished whatever its computed end time, so rounding
        // in starts_ cannot leave the last one hanging. A sequence made only of instant parts has
        // duration 0 and runs through in one call.
        bool atEnd = seconds >= duration_ - kTimeEpsilon;
        if (current_ < 0) enter(0);
        // An easing curve may move time backwards: step back to the part that holds it.
        while (current_ > 0 && seconds < starts_[static_cast<size_t>(current_)] - kTimeEpsilon) --current_;
        // One call may cross several parts. With durations 1, 0 and 0.5 at 1.2 seconds, the first
        // gets its final update, the instant one runs, and the third is started and updated to
        // 0.4. Parts are driven by update, not step, so their own done_ is not set and finished_
        // keeps track instead.
        for (;;) {
            if (stopped_) return;
            auto i = static_cast<size_t>(current_);
            TimedAction& part = *parts_[i];
            double end = starts_[i] + part.duration();
            if (atEnd || seconds >= end - kTimeEpsilon) {
                // The last part stays current after the end, so without this flag later calls
                // would repeat its final update.
                if (!finished_[i]) {
                    finished_[i] = true;
                    part.update(1);
                    if (stopped_) return;
                }
                if (i + 1 >= parts_.size()) return;
                enter(current_ + 1);
                continue;
            }
            // Cleared so that a part re-entered by a backwards curve gets its final update again
            // when time passes its end once more.
            finished_[i] = false;
            double d = part.duration();
            part.update(d > 0 ? std::clamp((seconds - starts_[i]) / d, 0.0, 1.0) : 1.0);
            return;
        }
    }

  private:
    static double total(const std::vector<TimedPtr>& parts) {
        double sum = 0;
        for (auto& p : parts) sum += p->duration();
        return sum;
    }

    void enter(int index) {
        current_ = index;
        auto i = static_cast<size_t>(index);
        // A part starts once per run. Coming back to it after a step backwards keeps the starting
        // values it captured the first time.
        if (!started_[i]) {
            started_[i] = true;
            parts_[i]->start(target_);
        }
    }

    std::vector<TimedPtr> parts_;
    std::vector<double> starts_;
    std::vector<bool> started_, finished_;
    int current_ = -1;
};

/// Parts side by side.
class Spawn final : public TimedAction {
  public:
    explicit Spawn(std::vector<TimedPtr> parts) : TimedAction(longest(parts)), parts_(std::move(parts)) {}

    void start(Node* target) override {
        TimedAction::start(target);
        // All parts start before any is updated, so each captures the node as it was before its
        // siblings changed it.
        for (auto& p : parts_) p->start(target);
        finished_.assign(parts_.size(), false);
    }

    void stop() override {
        TimedAction::stop();
        for (auto& p : parts_) p->stop();
    }

    void update(double progress) override { advanceTo(progress >= 1 ? duration_ : progress * duration_); }

  protected:
    void advanceTo(double seconds) override {
        bool atEnd = seconds >= duration_ - kTimeEpsilon;
        for (size_t i = 0; i < parts_.size(); ++i) {
            if (stopped_) return;
            double d = parts_[i]->duration();
            // A shorter part gets one final update and is then left alone: with durations 1 and 3
            // at 2 seconds, the first is finished and the second is at 2/3.
            bool ends = atEnd || seconds >= d - kTimeEpsilon;
            if (ends) {
                if (finished_[i]) continue;
                finished_[i] = true;
                parts_[i]->update(1);
            } else {
                finished_[i] = false;
                parts_[i]->update(std::clamp(seconds / d, 0.0, 1.0));
            }
        }
    }

  private:
    static double longest(const std::vector<TimedPtr>& parts) {
        double m = 0;
        for (auto& p : parts) m = std::max(m, p->duration());
        return m;
    }

    std::vector<TimedPtr> parts_;
    std::vector<bool> finished_;
};

/// One action `times` times in a row.
class Repeat final : public TimedAction {
  public:
    // The duration is read in the base initialiser, before inner is moved from. With times 0 the
    // inner action is started but not updated.
    Repeat(TimedPtr inner, uint32_t times)
        : TimedAction(inner->duration() * times), inner_(std::move(inner)), times_(times) {}

    void start(Node* target) override {
        TimedAction::start(target);
        done_count_ = 0;
        inner_->start(target);
    }

    void stop() override {
        TimedAction::stop();
        inner_->stop();
    }

    void update(double progress) override { advanceTo(progress >= 1 ? duration_ : progress * duration_); }

  protected:
    void advanceTo(double seconds) override {
        double d = inner_->duration();
        uint64_t target;
        if (seconds >= duration_ - kTimeEpsilon) {
            target = times_;
        } else if (d <= 0) {
            target = times_;
        } else {
            // Counts completed rounds. With a 0.5 second body at 1.2 seconds, 2 rounds are
            // complete and the third stands at 0.4. The epsilon keeps a quotient like 0.3 / 0.1,
            // which doubles put just under 3, from losing a round.
            target =
                std::min<uint64_t>(times_, static_cast<uint64_t>(std::floor(seconds / d + kTimeEpsilon)));
        }
        if (target < done_count_) {
            // Eased backwards past a boundary: resume the inner action in the earlier round.
            done_count_ = target;
            inner_->start(target_);
        }
        // Rounds without length are all due in the same call, and times_ can be as large as a
        // uint32_t allows, so the count is capped at 65536 to keep the frame from stalling.
        if (d <= 0 && target > kMaxInstantRounds) {
            log("repeat: %llu rounds of an instant action capped at %llu",
                static_cast<unsigned long long>(target), static_cast<unsigned long long>(kMaxInstantRounds));
            target = kMaxInstantRounds;
        }
        while (done_count_ < target) {
            inner_->update(1);
            // The final update may have cancelled the chain, so this comes before the inner action
            // can be started again.
            if (stopped_) return;
            ++done_count_;
            // Restarting lets the inner action capture the node's new state for the next round;
            // after the last round it is left at its end.
            if (done_count_ < times_) inner_->start(target_);
        }
        if (done_count_ < times_ && d > 0)
            inner_->update(std::clamp((seconds - done_count_ * d) / d, 0.0, 1.0));
    }

  private:
    static constexpr uint64_t kMaxInstantRounds = 1u << 16;
    TimedPtr inner_;
    uint64_t times_;
    uint64_t done_count_ = 0;
};

/// One action again and again, passing leftover time into the next round.
class RepeatForever final : public Action {
  public:
    explicit RepeatForever(TimedPtr inner) : inner_(std::move(inner)) {}

    void start(Node* target) override {
        Action::start(target);
        inner_->start(target);
    }

    void stop() override {
        Action::stop();
        inner_->stop();
    }

    // Does not mark itself done, so it runs until stopped. With a 0.3 second body and a dt of 1.0,
    // three rounds finish and the fourth receives the remaining 0.1.
    double step(double dt) override {
        if (stopped_) return dt;
        double left = dt;
        // An instant round runs at most once per frame, so a zero-length body cannot spin.
        for (int rounds = 0; rounds < kMaxRoundsPerStep; ++rounds) {
            left = inner_->step(left);
            if (stopped_ || !inner_->isDone()) return 0;
            // Restarted before the leftover check, so the next frame finds the body ready even
            // when no time remains.
            inner_->start(target_);
            if (left <= 0 || inner_->duration() <= 0) return 0;
        }
        // Time still left after kMaxRoundsPerStep rounds is dropped, which bounds the work of one
        // long frame.
        return 0;
    }

  private:
    static constexpr int kMaxRoundsPerStep = 1000;
    TimedPtr inner_;
};

/// Drives an action through an easing curve.
class Eased final : public TimedAction {
  public:
    Eased(TimedPtr inner, ease::Fn fn) : TimedAction(inner->duration()), inner_(std::move(inner)), fn_(fn) {}

    void start(Node* target) override {
        TimedAction::start(target);
        inner_->start(target);
    }

    void stop() override {
        TimedAction::stop();
        inner_->stop();
    }

    // The curve may return values outside 0 to 1: position, scale and rotation tweens then
    // overshoot, while composites limit the time they pass on. The end bypasses the curve, so the
    // inner action finishes at exactly 1.
    void update(double progress) override { inner_->update(progress >= 1 ? 1.0 : fn_(progress)); }

  private:
    TimedPtr inner_;
    ease::Fn fn_;
};

}  // namespace

namespace act {

TimedPtr sequence(std::vector<TimedPtr> steps) {
    // The constructor reads each part's duration, so null entries must go first. An empty list is
    // allowed and finishes on its first step.
    std::erase(steps, nullptr);
    return std::make_shared<Sequence>(std::move(steps));
}
TimedPtr sequence(std::initializer_list<TimedPtr> steps) {
    return sequence(std::vector<TimedPtr>(steps));
}

TimedPtr spawn(std::vector<TimedPtr> parts) {
    std::erase(parts, nullptr);
    return std::make_shared<Spawn>(std::move(parts));
}
TimedPtr spawn(std::initializer_list<TimedPtr> parts) {
    return spawn(std::vector<TimedPtr>(parts));
}

TimedPtr repeat(TimedPtr action, uint32_t times) {
    if (!action) return wait(0);
    return std::make_shared<Repeat>(std::move(action), times);
}

ActionPtr repeatForever(TimedPtr action) {
    // A null action gives an instant wait that ends, not an endless one, so the caller still gets
    // a usable pointer.
    if (!action) return wait(0);
    return std::make_shared<RepeatForever>(std::move(action));
}

TimedPtr ease(TimedPtr action, ease::Fn fn) {
    if (!action) return wait(0);
    // A null curve means linear, so an unknown name looked up through ease::byName still runs.
    return std::make_shared<Eased>(std::move(action), fn ? fn : ease::linear);
}
TimedPtr easeCubicInOut(TimedPtr a) {
    return ease(std::move(a), ease::cubicInOut);
}
TimedPtr easeExponentialInOut(TimedPtr a) {
    return ease(std::move(a), ease::expoInOut);
}
TimedPtr easeBounceInOut(TimedPtr a) {
    return ease(std::move(a), ease::bounceInOut);
}

}  // namespace act
}  // namespace bc
