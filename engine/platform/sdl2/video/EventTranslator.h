// Turns raw SDL events into engine window events, with touch points still in window coordinates.
// Keeps the little state that needs: whether the mouse is pressed, and the finger → touch id table.
#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "engine/Window.h"

namespace bc {

class EventTranslator {
  public:
    /// The engine event for `event`, or none when the event means nothing to the engine. Touch points
    /// come out in window coordinates (origin top left); `windowSize` scales normalised finger points.
    std::optional<WindowEvent> translate(const SDL_Event& event, Size windowSize);

  private:
    int claimTouchId() const;

    bool mousePressed_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace bc
