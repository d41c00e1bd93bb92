/*
 * Collects waits, callbacks and actions in call order, each adder returning the chain itself,
 * until build wraps the list in one sequence, which runOn hands to a node.
 */
#include "engine/Steps.h"

#include "engine/Node.h"

namespace bc {

Steps& Steps::wait(double seconds) {
    parts_.push_back(act::wait(seconds));
    return *this;
}

Steps& Steps::then(std::function<void()> fn) {
    parts_.push_back(act::call(std::move(fn)));
    return *this;
}

Steps& Steps::run(TimedPtr action) {
    if (action) parts_.push_back(std::move(action));
    return *this;
}

// Copies the list but not the actions, so sequences built twice share the same parts.
TimedPtr Steps::build() const {
    return act::sequence(parts_);
}

Action* runOn(Node* node, const Steps& chain) {
    if (!node) return nullptr;
    return node->run(chain.build());
}

}  // namespace bc
