// A builder for long timed chains that reads in the order of the behaviour:
//
//   runOn(layer, steps().wait(0.5).then([this] { intro(); }).wait(2).then([this] { enableToy(0); }));
//
// The chain becomes one ordinary sequence run on the node, so it dies with the node or stopAllActions,
// and leftover time passes from step to step (no drift on the fixed clock).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Actions.h"

namespace bc {

class Node;

/// An ordered list of waits, calls and actions.
class Steps {
  public:
    /// Waits `seconds`.
    Steps& wait(double seconds);
    /// Calls `fn`.
    Steps& then(std::function<void()> fn);
    /// Runs `action` to its end before the next step.
    Steps& run(TimedPtr action);
    /// The whole chain as one sequence (its parts are shared: build a chain once, run it once).
    TimedPtr build() const;

  private:
    std::vector<TimedPtr> parts_;
};

/// Starts an empty chain.
inline Steps steps() {
    return {};
}
/// Runs the chain on `node`; returns the action (null for a null node).
Action* runOn(Node* node, const Steps& chain);
/// runOn() for a node held by a std::shared_ptr of any node type.
template <class T>
Action* runOn(const std::shared_ptr<T>& node, const Steps& chain) {
    return runOn(static_cast<Node*>(node.get()), chain);
}

}  // namespace bc
