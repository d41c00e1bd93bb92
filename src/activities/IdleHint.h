// IdleHint: while a stage waits for the child's drag or rub and nothing has touched the screen for
// 6 s, the see-through hand glides from the live object or tool to its target and fades; again every
// 6 s until a touch, which also takes the hand away at once. The stage says what is live through a
// way (object and target) it hands over each frame; an empty way means nothing waits for a drag.
#pragma once

#include "activities/GhostHand.h"
#include "activities/NotYet.h"

class IdleHint {
  public:
    /// Seconds without a touch before the hand shows, and between two showings.
    static constexpr double kIdleSeconds = 6.0;

    /// Hints on `host` (the screen's layer).
    explicit IdleHint(bc::Node& host) : hand_(host) {}

    /// One frame: `waiting` is the live object's way while the stage waits for the child, empty while
    /// it does not (an animation runs, a layer is open, a finger is down).
    void update(double dt, const HintWay& waiting);
    /// A touch began: the wait starts again and the hand goes.
    void touchBegan();

  private:
    GhostHand hand_;
    double idle_ = 0;
};
