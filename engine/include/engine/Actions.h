// The stock actions. Each factory returns a fresh action to pass to Node::run (or to a composite).
//
//   node->run(act::sequence({act::wait(1), act::moveTo(0.5, {480, 320}), act::call([] { ... })}));
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/Action.h"
#include "engine/Easing.h"
#include "engine/Types.h"

namespace bc {

/// What progressTo drives: a node that shows a percentage (the progress-timer node implements it).
class PercentageTarget {
  public:
    virtual ~PercentageTarget() = default;
    /// Current percentage, 0..100.
    virtual float percentage() const = 0;
    virtual void setPercentage(float percent) = 0;
};

/// Shared handle to any action, open-ended ones included.
using ActionPtr = std::shared_ptr<Action>;
/// Shared handle to a fixed-length action (what sequences, spawns and easing take).
using TimedPtr = std::shared_ptr<TimedAction>;

namespace act {

/// Does nothing for `seconds`.
TimedPtr wait(double seconds);
/// Calls `fn` once (zero length). It is not called when its node is gone or its actions were stopped.
TimedPtr call(std::function<void()> fn);
/// Runs `steps` one after another; time left over by one step goes to the next.
TimedPtr sequence(std::vector<TimedPtr> steps);
/// sequence() over a braced list of steps.
TimedPtr sequence(std::initializer_list<TimedPtr> steps);
/// Runs `parts` side by side; lasts as long as the longest.
TimedPtr spawn(std::vector<TimedPtr> parts);
/// spawn() over a braced list of parts.
TimedPtr spawn(std::initializer_list<TimedPtr> parts);
/// Runs `action` `times` times in a row.
TimedPtr repeat(TimedPtr action, uint32_t times);
/// Runs `action` again and again until stopped (an open-ended action: it cannot go in a sequence).
ActionPtr repeatForever(TimedPtr action);

/// Moves to `point` (parent space).
TimedPtr moveTo(double seconds, Vec2 point);
/// Moves by `delta` from where the node is when the action starts.
TimedPtr moveBy(double seconds, Vec2 delta);
/// Scales to `s` on both axes.
TimedPtr scaleTo(double seconds, float s);
/// Scales to `sx` along x and `sy` along y.
TimedPtr scaleTo(double seconds, float sx, float sy);
/// Rotates to `degrees` (clockwise).
TimedPtr rotateTo(double seconds, float degrees);
/// Rotates by `degrees` (clockwise) from the rotation the node has when the action starts.
TimedPtr rotateBy(double seconds, float degrees);
/// Fades the node's opacity to 255.
TimedPtr fadeIn(double seconds);
/// Fades the node's opacity to 0.
TimedPtr fadeOut(double seconds);
/// Fades the node's opacity to `opacity` (0..255).
TimedPtr fadeTo(double seconds, uint8_t opacity);
/// Changes the tint to `color`.
TimedPtr tintTo(double seconds, Color3B color);
/// Drives a PercentageTarget node to `percent` (0..100) from where it is.
TimedPtr progressTo(double seconds, float percent);
/// Drives a PercentageTarget node from `fromPercent` to `toPercent` (0..100).
TimedPtr progressFromTo(double seconds, float fromPercent, float toPercent);

/// Drives `action` through curve `fn`.
TimedPtr ease(TimedPtr action, ease::Fn fn);
/// ease() with the in-out curves the game uses.
TimedPtr easeCubicInOut(TimedPtr action);
/// ease() with ease::expoInOut.
TimedPtr easeExponentialInOut(TimedPtr action);
/// ease() with ease::bounceInOut.
TimedPtr easeBounceInOut(TimedPtr action);

}  // namespace act
}  // namespace bc
