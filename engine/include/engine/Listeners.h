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
    /// The event family a listener handles.
    enum class Kind { Touch, MultiTouch, Keyboard, Accelerometer, Contact };

    virtual ~EventListener() = default;
    /// The event family this listener handles.
    Kind kind() const { return kind_; }
    /// A disabled listener stays registered but gets nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// True when the listener gets events (the default).
    bool isEnabled() const { return enabled_; }
    /// True while registered with a dispatcher.
    bool isRegistered() const { return registered_; }

  protected:
    /// Subclasses pass the family they handle.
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
    /// A touch listener with no handlers, not swallowing.
    static std::shared_ptr<TouchListener> create() { return std::make_shared<TouchListener>(); }
    /// Use create(); public for std::make_shared.
    TouchListener() : EventListener(Kind::Touch) {}

    /// Claimed touches go to no lower listener (neither one-at-a-time nor all-at-once).
    bool swallowTouches = false;
    /// A touch went down; return true to claim it (an empty handler claims nothing).
    std::function<bool(const Touch&)> onBegan;
    /// A claimed touch moved.
    std::function<void(const Touch&)> onMoved;
    /// A claimed touch was lifted.
    std::function<void(const Touch&)> onEnded;
    /// A claimed touch was taken away by the platform.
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
    /// An all-at-once touch listener with no handlers.
    static std::shared_ptr<MultiTouchListener> create() { return std::make_shared<MultiTouchListener>(); }
    /// Use create(); public for std::make_shared.
    MultiTouchListener() : EventListener(Kind::MultiTouch) {}

    /// Touches that went down in this event.
    std::function<void(const std::vector<Touch>&)> onBegan;
    /// Touches that moved.
    std::function<void(const std::vector<Touch>&)> onMoved;
    /// Touches that were lifted.
    std::function<void(const std::vector<Touch>&)> onEnded;
    /// Touches the platform took away.
    std::function<void(const std::vector<Touch>&)> onCancelled;
};

/// Key presses and releases.
class KeyListener : public EventListener {
  public:
    /// A key listener with no handlers.
    static std::shared_ptr<KeyListener> create() { return std::make_shared<KeyListener>(); }
    /// Use create(); public for std::make_shared.
    KeyListener() : EventListener(Kind::Keyboard) {}

    /// A key went down.
    std::function<void(KeyCode)> onPressed;
    /// A key came up.
    std::function<void(KeyCode)> onReleased;
};

/// Accelerometer readings (only while the dispatcher's accelerometer is enabled).
class AccelerometerListener : public EventListener {
  public:
    /// An accelerometer listener calling `fn` with each reading.
    static std::shared_ptr<AccelerometerListener> create(std::function<void(const Acceleration&)> fn = {}) {
        auto l = std::make_shared<AccelerometerListener>();
        l->onAcceleration = std::move(fn);
        return l;
    }
    /// Use create(); public for std::make_shared.
    AccelerometerListener() : EventListener(Kind::Accelerometer) {}

    /// Called with each reading.
    std::function<void(const Acceleration&)> onAcceleration;
};

/// Physics contact handlers. Bodies never move in this engine, so no contact is ever reported; the
/// listener exists so a screen can register its handlers like any other listener.
class ContactListener : public EventListener {
  public:
    /// A contact listener with no handlers.
    static std::shared_ptr<ContactListener> create() { return std::make_shared<ContactListener>(); }
    /// Use create(); public for std::make_shared.
    ContactListener() : EventListener(Kind::Contact) {}

    /// Two bodies start touching; false would ignore the contact (never called).
    std::function<bool(PhysicsContact&)> onBegin;
    /// Before a contact is resolved; false would skip it (never called).
    std::function<bool(PhysicsContact&)> onPreSolve;
    /// After a contact was resolved (never called).
    std::function<void(PhysicsContact&)> onPostSolve;
    /// Two bodies stop touching (never called).
    std::function<void(PhysicsContact&)> onSeparate;
};

}  // namespace bc
