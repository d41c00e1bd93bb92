// Actions: timed changes a node runs on itself (waits, calls, moves, fades, sequences...).
//
// An action belongs to the node that runs it and dies with it. Time is carried exactly: an action that
// finishes inside a frame reports the unused part of the frame, and a sequence hands it to its next
// step, so long chains stay on the fixed clock. To add a kind of action, derive from TimedAction and
// implement update(progress), or from Action and implement step(dt) for open-ended ones.
#pragma once

#include <memory>

namespace bc {

class Node;

/// Tolerance below which a remaining time counts as elapsed (absorbs rounding of the fixed step).
inline constexpr double kTimeEpsilon = 1e-7;

/// Something a node runs over time.
class Action {
  public:
    virtual ~Action() = default;

    /// Binds the action to `target` and resets it to its beginning (called again on each repeat).
    virtual void start(Node* target);
    /// Advances by `dt` seconds. Returns the unused part of `dt` when the action finished within it.
    virtual double step(double dt) = 0;
    /// True once the action has run to its end.
    bool isDone() const { return done_; }
    /// Cancels the action: it does nothing more (composites cancel their parts too).
    virtual void stop() { stopped_ = true; }
    /// True once cancelled.
    bool isStopped() const { return stopped_; }
    /// Length in seconds; negative for open-ended actions (repeat forever).
    virtual double duration() const { return -1; }

    /// The node the action runs on (null before start).
    Node* target() const { return target_; }
    /// Integer tag for findAction and stopActionsByTag; -1 when unset. setTag replaces it.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    /// For subclasses: records that the action has reached its end.
    void markDone() { done_ = true; }

    /// For subclasses: the node bound by start (null before).
    Node* target_ = nullptr;
    /// For subclasses: set once the action has finished.
    bool done_ = false;
    /// For subclasses: set once the action has been cancelled.
    bool stopped_ = false;

  private:
    int tag_ = -1;
};

/// An action with a fixed length, driven by its progress 0..1 (so easing and sequences can drive it).
class TimedAction : public Action {
  public:
    /// An action lasting `duration` seconds (a negative length counts as 0).
    explicit TimedAction(double duration) : duration_(duration < 0 ? 0 : duration) {}

    void start(Node* target) override;
    double step(double dt) override;
    double duration() const override { return duration_; }
    /// Applies the state at `progress` (0 = start, 1 = end); called with 1 when the time is up.
    virtual void update(double progress) = 0;
    /// Seconds run so far.
    double elapsed() const { return elapsed_; }

  protected:
    /// Brings the action to `seconds` since its start; composites override it to use exact time
    /// rather than a progress fraction. The default calls update(seconds / duration).
    virtual void advanceTo(double seconds);

    /// For subclasses: the length in seconds (never negative).
    double duration_;
    /// For subclasses: seconds run since start.
    double elapsed_ = 0;
};

}  // namespace bc
