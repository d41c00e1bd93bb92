// Event listeners: handler bundles registered with the EventDispatcher.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Touch.h"

namespace bc {

class EventDispatcher;
class Node;
class PhysicsContact;

/// Common part of every listener; the dispatcher keeps it through std::shared_ptr.
class EventListener {
  public:
    enum class Kind { Touch, MultiTouch, Keyboard, Accelerometer, Contact };

    virtual ~EventListener() = default;
    Kind kind() const { return kind_; }
    /// A disabled listener stays registered but gets nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// True while registered with a dispatcher.
    bool isRegistered() const { return registered_; }

  protected:
    explicit EventListener(Kind kind) : kind_(kind) {}

  private:
    friend class EventDispatcher;
    Kind kind_;
    bool enabled_ = true;
    bool registered_ = false;
};

/// One touch at a time: a touch is offered on begin and, when claimed (began returns true), its moves
/// and end follow. Claimed and swallowing, the touch reaches no lower listener.
class TouchListener : public EventListener {
  public:
    static std::shared_ptr<TouchListener> create() { return std::make_shared<TouchListener>(); }
    TouchListener() : EventListener(Kind::Touch) {}

    /// Claimed touches go to no lower listener (neither one-at-a-time nor all-at-once).
    bool swallowTouches = false;
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;

    /// Id of the touch this listener holds, or -1.
    int claimedTouch() const { return claimed_; }

  private:
    friend class EventDispatcher;
    int claimed_ = -1;
};

/// Every touch, all at once; never swallows. Offered touches after the one-at-a-time listeners.
class MultiTouchListener : public EventListener {
  public:
    static std::shared_ptr<MultiTouchListener> create() { return std::make_shared<MultiTouchListener>(); }
    MultiTouchListener() : EventListener(Kind::MultiTouch) {}

    std::function<void(const std::vector<Touch>&)> onBegan;
    std::function<void(const std::vector<Touch>&)> onMoved;
    std::function<void(const std::vector<Touch>&)> onEnded;
    std::function<void(const std::vector<Touch>&)> onCancelled;
};

/// Key presses and releases.
class KeyListener : public EventListener {
  public:
    static std::shared_ptr<KeyListener> create() { return std::make_shared<KeyListener>(); }
    KeyListener() : EventListener(Kind::Keyboard) {}

    std::function<void(KeyCode)> onPressed;
    std::function<void(KeyCode)> onReleased;
};

/// Accelerometer readings (only while the dispatcher's accelerometer is enabled).
class AccelerometerListener : public EventListener {
  public:
    static std::shared_ptr<AccelerometerListener> create(std::function<void(const Acceleration&)> fn = {}) {
        auto l = std::make_shared<AccelerometerListener>();
        l->onAcceleration = std::move(fn);
        return l;
    }
    AccelerometerListener() : EventListener(Kind::Accelerometer) {}

    std::function<void(const Acceleration&)> onAcceleration;
};

/// Physics contact handlers. Bodies never move in this engine, so no contact is ever reported; the
/// listener exists so a screen can register its handlers like any other listener.
class ContactListener : public EventListener {
  public:
    static std::shared_ptr<ContactListener> create() { return std::make_shared<ContactListener>(); }
    ContactListener() : EventListener(Kind::Contact) {}

    std::function<bool(PhysicsContact&)> onBegin;
    std::function<bool(PhysicsContact&)> onPreSolve;
    std::function<void(PhysicsContact&)> onPostSolve;
    std::function<void(PhysicsContact&)> onSeparate;
};

}  // namespace bc
