// Event dispatch: priority ordering, touch claiming and swallowing, keys and accelerometer.
//
// Every dispatch works on a snapshot of the entries taken when the event arrives (so listeners added
// meanwhile wait for the next event) and re-checks each entry's removed flag before calling it (so
// listeners removed meanwhile get nothing more). Entries hold their node weakly: a node that is gone
// can never be called back.
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <tuple>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace bc {

// One registration. It is shared so that a snapshot made by ordered() keeps the entry and its
// listener alive after unregister() has taken it out of entries_. A null node marks a
// fixed-priority listener, and serial records the order of registration to break ties.
struct EventDispatcher::Entry {
    std::shared_ptr<EventListener> listener;
    Node* node = nullptr;  // identity only; use nodeRef to reach it
    std::weak_ptr<Node> nodeRef;
    int fixedPriority = 0;
    uint64_t serial = 0;
    bool removed = false;
};

EventDispatcher::EventDispatcher(Director* director) : director_(director) {}

EventDispatcher::~EventDispatcher() {
    // Listeners are shared and may outlive the dispatcher; with the flag cleared they can be
    // registered again elsewhere.
    for (auto& e : entries_) e->listener->registered_ = false;
}

void EventDispatcher::addNodeListener(std::shared_ptr<EventListener> listener, Node* node) {
    if (!listener || !node) return;
    if (listener->registered_) {
        log("addNodeListener: listener already registered");
        return;
    }
    auto e = std::make_shared<Entry>();
    e->node = node;
    e->nodeRef = node->weak_from_this();
    // A node that no shared pointer owns, for example one still in its constructor, gives an
    // expired reference. ordered() would skip such an entry every time, so it is refused here,
    // before the listener is marked as registered.
    if (e->nodeRef.expired()) {
        log("addNodeListener: the node is not held by a shared pointer");
        return;
    }
    e->listener = std::move(listener);
    e->listener->registered_ = true;
    e->serial = ++nextSerial_;
    entries_.push_back(std::move(e));
}

void EventDispatcher::addFixedListener(std::shared_ptr<EventListener> listener, int priority) {
    if (!listener) return;
    if (listener->registered_) {
        log("addFixedListener: listener already registered");
        return;
    }
    auto e = std::make_shared<Entry>();
    e->listener = std::move(listener);
    e->listener->registered_ = true;
    e->fixedPriority = priority;
    e->serial = ++nextSerial_;
    entries_.push_back(std::move(e));
}

// Every removal goes through here. The removed flag tells a dispatch in progress to skip the
// entry, and the claim is reset so that the listener can take a touch if it is registered again.
// The erase has to come last, because e refers to the slot it destroys.
void EventDispatcher::unregister(size_t index) {
    auto& e = entries_[index];
    e->removed = true;
    e->listener->registered_ = false;
    if (e->listener->kind() == EventListener::Kind::Touch)
        static_cast<TouchListener&>(*e->listener).claimed_ = -1;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}

void EventDispatcher::removeListener(EventListener* listener) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->listener.get() == listener) {
            unregister(i);
            return;
        }
    }
}

void EventDispatcher::removeListenersFor(Node* node) {
    if (!node) return;
    // Runs backwards so that an erase does not shift the entries still to be checked. Comparing
    // the plain pointer works even when the weak reference has already expired.
    for (size_t i = entries_.size(); i-- > 0;)
        if (entries_[i]->node == node) unregister(i);
}

void EventDispatcher::removeAllEventListeners() {
    while (!entries_.empty()) unregister(entries_.size() - 1);
}

size_t EventDispatcher::listenerCount() const {
    return entries_.size();
}

// Builds the snapshot for one kind of event: enabled listeners only, and for node-bound ones only
// those whose node is alive, running and visible in the tree. The result is in delivery order.
std::vector<std::shared_ptr<EventDispatcher::Entry>> EventDispatcher::ordered(EventListener::Kind kind) {
    // Sort key: (group, then within the group) — group 0 fixed < 0, 1 node-bound, 2 fixed >= 0.
    struct Keyed {
        std::shared_ptr<Entry> entry;
        int group;
        int priority;
        bool drawn;
        float globalZ;
        uint64_t order;
    };
    uint64_t stamp = director_ ? director_->visitStamp() : 0;
    std::vector<Keyed> keyed;
    for (auto& e : entries_) {
        if (e->removed || e->listener->kind() != kind || !e->listener->isEnabled()) continue;
        Keyed k{e, 0, e->fixedPriority, false, 0, 0};
        if (e->node) {
            auto node = e->nodeRef.lock();
            if (!node || !node->isRunning() || !node->isVisibleInTree()) continue;
            k.group = 1;
            // The rank comes from the draw list with the current stamp, so touches follow what was
            // last drawn, not later changes to the tree.
            k.drawn = node->drawRank(stamp, &k.globalZ, &k.order);
        } else {
            k.group = e->fixedPriority < 0 ? 0 : 2;
        }
        keyed.push_back(std::move(k));
    }
    // Fixed priorities -5 and -1 come first, in that order, then the node-bound listeners, then
    // fixed 0 and 3.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.group != 1) {
            if (a.priority != b.priority) return a.priority < b.priority;
            return a.entry->serial < b.entry->serial;
        }
        // Front-most first: drawn later means in front. Nodes not drawn last frame come after.
        if (a.drawn != b.drawn) return a.drawn;
        // A higher global Z wins before draw order counts: a node with Z 1 and order 2 comes ahead
        // of one with Z 0 and order 9.
        if (a.drawn) return std::tie(a.globalZ, a.order) > std::tie(b.globalZ, b.order);
        return a.entry->serial < b.entry->serial;
    });
    std::vector<std::shared_ptr<Entry>> out;
    out.reserve(keyed.size());
    for (auto& k : keyed) out.push_back(std::move(k.entry));
    return out;
}

// --- touches ---

void EventDispatcher::touchBegan(int id, Vec2 location) {
    dispatchTouch(Phase::Began, id, location);
}
void EventDispatcher::touchMoved(int id, Vec2 location) {
    dispatchTouch(Phase::Moved, id, location);
}
void EventDispatcher::touchEnded(int id, Vec2 location) {
    dispatchTouch(Phase::Ended, id, location);
}
void EventDispatcher::touchCancelled(int id, Vec2 location) {
    dispatchTouch(Phase::Cancelled, id, location);
}

void EventDispatcher::cancelAllTouches() {
    // Copied first, because each dispatched cancel erases its touch from touches_.
    std::vector<std::pair<int, Vec2>> down;
    for (auto& [id, state] : touches_) down.emplace_back(id, state.touch.location);
    for (auto& [id, at] : down) dispatchTouch(Phase::Cancelled, id, at);
}

// Calls no handler, unlike cancelAllTouches(). Later moves and ends of these fingers find no
// record and are dropped.
void EventDispatcher::forgetAllTouches() {
    touches_.clear();
    for (auto& e : entries_)
        if (e->listener->kind() == EventListener::Kind::Touch)
            static_cast<TouchListener&>(*e->listener).claimed_ = -1;
}

// Carries one phase of one finger to the listeners. A begin is offered to the touch listeners in
// order until one claims and swallows it; later phases reach only the listeners that claimed this
// id. Multi-touch listeners come second, and only for touches that were not swallowed.
void EventDispatcher::dispatchTouch(Phase phase, int id, Vec2 location) {
    if (!enabled_) return;
    if (phase == Phase::Began) {
        // A repeated begin for a finger that is down: the old gesture ends as cancelled first.
        if (touches_.count(id)) dispatchTouch(Phase::Cancelled, id, touches_[id].touch.location);
        touches_[id] = TouchState{Touch{id, location, location, location}, false};
    } else {
        auto it = touches_.find(id);
        if (it == touches_.end()) return;  // never began here (e.g. it started during a fade)
        // A move from (10, 10) to (12, 15) leaves previousLocation at (10, 10).
        it->second.touch.previousLocation = it->second.touch.location;
        it->second.touch.location = location;
    }
    // Copy: handlers may end other touches or clear the table.
    Touch touch = touches_[id].touch;
    // Set when the touch began, so a swallowed touch stays hidden from multi-touch listeners in
    // its later phases too.
    bool swallowed = touches_[id].swallowed;

    for (auto& e : ordered(EventListener::Kind::Touch)) {
        if (e->removed || !e->listener->isEnabled()) continue;
        auto& l = static_cast<TouchListener&>(*e->listener);
        if (phase == Phase::Began) {
            // A second finger passes over this listener and is offered to the next one.
            if (l.claimed_ != -1) continue;  // one touch at a time
            bool claimed = l.onBegan && l.onBegan(touch);
            if (!claimed) continue;
            // onBegan may have removed its own listener; unregister() has then reset the claim,
            // and setting it again would leave the listener refusing touches after a new
            // registration.
            if (!e->removed) l.claimed_ = id;
            if (l.swallowTouches) {
                swallowed = true;
                break;
            }
            continue;
        }
        if (l.claimed_ != id) continue;
        // Let go before the handler runs, so the listener is already free for a new touch if the
        // handler starts one.
        if (phase == Phase::Ended || phase == Phase::Cancelled) l.claimed_ = -1;
        auto& handler = phase == Phase::Moved ? l.onMoved : phase == Phase::Ended ? l.onEnded : l.onCancelled;
        if (handler) handler(touch);
    }
    if (phase == Phase::Began) {
        // Looked up again because a handler may have ended the touch or cleared the table;
        // touches_[id] would bring the record back.
        auto it = touches_.find(id);
        if (it != touches_.end()) it->second.swallowed = swallowed;
    }

    if (!swallowed) {
        std::vector<Touch> batch{touch};
        // A second snapshot, taken after the touch handlers ran, so listeners they removed,
        // disabled or hid are left out.
        for (auto& e : ordered(EventListener::Kind::MultiTouch)) {
            if (e->removed || !e->listener->isEnabled()) continue;
            auto& l = static_cast<MultiTouchListener&>(*e->listener);
            auto& handler = phase == Phase::Began   ? l.onBegan
                            : phase == Phase::Moved ? l.onMoved
                            : phase == Phase::Ended ? l.onEnded
                                                    : l.onCancelled;
            if (handler) handler(batch);
        }
    }

    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        touches_.erase(id);
        // A claimer that was hidden or disabled at the end still lets go of the touch.
        for (auto& e : entries_) {
            if (e->listener->kind() != EventListener::Kind::Touch) continue;
            auto& l = static_cast<TouchListener&>(*e->listener);
            if (l.claimed_ == id) l.claimed_ = -1;
        }
    }
}

// --- keys and accelerometer ---

void EventDispatcher::keyPressed(KeyCode key) {
    if (!enabled_) return;
    // Keys are not swallowed: each listener in the snapshot gets the key unless an earlier handler
    // removed or disabled it.
    for (auto& e : ordered(EventListener::Kind::Keyboard)) {
        if (e->removed || !e->listener->isEnabled()) continue;
        auto& l = static_cast<KeyListener&>(*e->listener);
        if (l.onPressed) l.onPressed(key);
    }
}

void EventDispatcher::keyReleased(KeyCode key) {
    if (!enabled_) return;
    // No record is kept of who saw the press, so a listener registered while the key is down can
    // get a release without one.
    for (auto& e : ordered(EventListener::Kind::Keyboard)) {
        if (e->removed || !e->listener->isEnabled()) continue;
        auto& l = static_cast<KeyListener&>(*e->listener);
        if (l.onReleased) l.onReleased(key);
    }
}

void EventDispatcher::acceleration(const Acceleration& value) {
    // Needs both switches: the general one, which is off during a fade, and the accelerometer's
    // own.
    if (!enabled_ || !accelerometerEnabled_) return;
    for (auto& e : ordered(EventListener::Kind::Accelerometer)) {
        if (e->removed || !e->listener->isEnabled()) continue;
        auto& l = static_cast<AccelerometerListener&>(*e->listener);
        if (l.onAcceleration) l.onAcceleration(value);
    }
}

}  // namespace bc
