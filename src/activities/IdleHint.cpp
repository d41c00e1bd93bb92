/*
 * Sums frame time between showings; the 1.4 s of one showing count towards the next 6.
 */
#include "activities/IdleHint.h"

void IdleHint::update(double dt, const HintWay& waiting) {
    if (!waiting) {
        idle_ = 0;
        return;
    }
    idle_ += dt;
    if (idle_ < kIdleSeconds) return;
    idle_ = 0;
    hand_.show(waiting.from, waiting.to);
}

void IdleHint::touchBegan() {
    idle_ = 0;
    hand_.hide();
}
