// Delivers touches, keys and accelerometer readings to listeners in priority order.
//
// Priority: listeners with a negative fixed priority first (lowest first), then listeners bound to a
// node (front-most drawn node first, from the last frame's draw order, global z included), then those
// with a fixed priority >= 0 (lowest first). A node-bound listener gets nothing while its node is not
// running or is hidden (itself or an ancestor). One-at-a-time touch listeners are offered every touch
// before all-at-once listeners. A listener added during a dispatch starts with the next event; one
// removed during a dispatch gets nothing more.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Listeners.h"
#include "engine/Touch.h"

namespace bc {

class Director;
class Node;

/// Keeps the registered listeners and hands each input event to them in priority order.
class EventDispatcher {
  public:
    /// `director` supplies the draw order of the last visit (may be null: node order then undefined).
    explicit EventDispatcher(Director* director = nullptr);
    /// Marks every listener still registered as unregistered.
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Registers `listener` bound to `node`: node priority, removed with the node's clean-up.
    void addNodeListener(std::shared_ptr<EventListener> listener, Node* node);
    /// Registers `listener` with a fixed priority (see the ordering above).
    void addFixedListener(std::shared_ptr<EventListener> listener, int priority);
    /// Unregisters one listener (no-op when absent).
    void removeListener(EventListener* listener);
    /// Unregisters every listener bound to `node` (not its children).
    void removeListenersFor(Node* node);
    /// Unregisters every listener, fixed ones included.
    void removeAllEventListeners();
    /// Registered listeners.
    size_t listenerCount() const;

    /// Off: every event is dropped (the director turns dispatch off during a scene fade).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// True while events are delivered.
    bool isEnabled() const { return enabled_; }
    /// The accelerometer switch; readings are dropped while it is off.
    void setAccelerometerEnabled(bool enabled) { accelerometerEnabled_ = enabled; }
    /// True while accelerometer readings are delivered (off initially).
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }

    /// A finger went down at `location` (design space).
    void touchBegan(int id, Vec2 location);
    /// A finger moved.
    void touchMoved(int id, Vec2 location);
    /// A finger was lifted.
    void touchEnded(int id, Vec2 location);
    /// The platform took a touch away (e.g. the app lost focus).
    void touchCancelled(int id, Vec2 location);
    /// Cancels every touch that is down.
    void cancelAllTouches();
    /// Drops every touch that is down without telling anyone; their later events are ignored.
    void forgetAllTouches();
    /// Touches currently down.
    size_t activeTouchCount() const { return touches_.size(); }

    /// A key went down: every enabled key listener's onPressed, in priority order.
    void keyPressed(KeyCode key);
    /// A key came up: every enabled key listener's onReleased, in priority order.
    void keyReleased(KeyCode key);
    /// A reading for the accelerometer listeners (dropped while the accelerometer is off).
    void acceleration(const Acceleration& value);

  private:
    struct Entry;
    enum class Phase { Began, Moved, Ended, Cancelled };
    std::vector<std::shared_ptr<Entry>> ordered(EventListener::Kind kind);
    void dispatchTouch(Phase phase, int id, Vec2 location);
    void unregister(size_t index);

    Director* director_;
    std::vector<std::shared_ptr<Entry>> entries_;
    struct TouchState {
        Touch touch;
        bool swallowed = false;
    };
    std::map<int, TouchState> touches_;
    uint64_t nextSerial_ = 0;
    bool enabled_ = true;
    bool accelerometerEnabled_ = false;
};

}  // namespace bc
