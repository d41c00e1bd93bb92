// Screens learn that a layer over them (big banner, more-apps panel, privacy popup) has closed only by
// looking at a store flag the layer sets: every wait loop looks again after the same interval.
#pragma once

#include <functional>

#include "engine/Node.h"
#include "engine/Steps.h"

/// Seconds between two looks at a layer's closing flag.
inline constexpr double kClosePollSeconds = 2.0;

/// Runs `lookAgain` on `owner` one poll interval from now; the wait dies with `owner` and its actions.
inline void pollAgainLater(bc::Node* owner, std::function<void()> lookAgain) {
    bc::runOn(owner, bc::steps().wait(kClosePollSeconds).then(std::move(lookAgain)));
}
