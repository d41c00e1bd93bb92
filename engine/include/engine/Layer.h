// A full-screen group node that screens and popups derive from, with overridable input handlers.
#pragma once

#include <memory>

#include "engine/Listeners.h"
#include "engine/Node.h"

namespace bc {

/// A node the size of the visible area, anchored at its bottom left; screens derive from it.
class Layer : public Node {
  public:
    /// A layer the size of the visible area.
    static std::shared_ptr<Layer> create();
    /// Use create(); public for std::make_shared. Takes the visible size of the current director.
    Layer();
    const char* typeName() const override { return "Layer"; }

    /// Touch handlers a screen overrides; bound by listenForTouches. Began returns true to claim.
    virtual bool onTouchBegan(const Touch& touch) {
        (void)touch;
        return false;
    }
    /// A claimed touch moved.
    virtual void onTouchMoved(const Touch& touch) { (void)touch; }
    /// A claimed touch was lifted.
    virtual void onTouchEnded(const Touch& touch) { (void)touch; }
    /// A claimed touch was taken away by the platform.
    virtual void onTouchCancelled(const Touch& touch) { (void)touch; }
    /// Accelerometer handler a screen overrides; bound by listenForAcceleration.
    virtual void onAcceleration(const Acceleration& value) { (void)value; }

    /// Registers a one-at-a-time touch listener bound to this layer calling the four handlers above.
    std::shared_ptr<TouchListener> listenForTouches(bool swallow);
    /// Turns the accelerometer on and registers a listener bound to this layer calling onAcceleration.
    std::shared_ptr<AccelerometerListener> listenForAcceleration();
};

}  // namespace bc
