// The promotion layers and the exit popup each lay a scene file centred over the whole design space.
#pragma once

namespace bc {
class Node;
}  // namespace bc

/// Loads `file`, centres its root on the design space (at (480, 320), anchor (0.5, 0.5)) at global
/// z-order `globalZ` and adds it to `parent` at local z-order 0. Returns the root, owned by `parent`.
bc::Node* addCentredSceneFile(bc::Node& parent, const char* file, float globalZ);
