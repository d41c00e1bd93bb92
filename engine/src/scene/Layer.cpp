/*
 * Provides a node that covers the visible area and passes touches and acceleration on to its own
 * handler methods. The constructor only sets the size; input arrives after one of the listen
 * methods has registered a listener with the director's dispatcher.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/Log.h"

namespace bc {

std::shared_ptr<Layer> Layer::create() {
    return std::make_shared<Layer>();
}

Layer::Layer() {
    Director* dir = Director::current();
    // Without a current director the design size stands in, so the layer still has an area.
    setContentSize(dir ? dir->visibleSize() : kDesignSize);
}

std::shared_ptr<TouchListener> Layer::listenForTouches(bool swallow) {
    auto listener = TouchListener::create();
    listener->swallowTouches = swallow;
    // Raw `this` is safe: the dispatcher drops the listener with this layer's clean-up and never calls
    // a listener whose node has gone.
    listener->onBegan = [this](const Touch& t) { return onTouchBegan(t); };
    listener->onMoved = [this](const Touch& t) { onTouchMoved(t); };
    listener->onEnded = [this](const Touch& t) { onTouchEnded(t); };
    listener->onCancelled = [this](const Touch& t) { onTouchCancelled(t); };
    if (Director* dir = director())
        dir->events().addNodeListener(listener, this);
    else
        log("listenForTouches: no director");
    // Returned even when no director was found, in which case it is registered nowhere.
    return listener;
}

std::shared_ptr<AccelerometerListener> Layer::listenForAcceleration() {
    auto listener = AccelerometerListener::create([this](const Acceleration& a) { onAcceleration(a); });
    if (Director* dir = director()) {
        dir->events().setAccelerometerEnabled(true);
        dir->events().addNodeListener(listener, this);
    } else {
        log("listenForAcceleration: no director");
    }
    return listener;
}

}  // namespace bc
