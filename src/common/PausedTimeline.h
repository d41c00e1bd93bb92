// The timeline a screen or a stage keeps for a panel or a character: made from a scene file, run on its
// node and held at its first frame until an animation is played on it.
#pragma once

#include <memory>
#include <string>

namespace bc {
class Node;
class Timeline;
}  // namespace bc

/// A timeline made from `file`, run on `node` and paused at frame 0 (every track applied there).
std::shared_ptr<bc::Timeline> pausedTimeline(const std::string& file, bc::Node* node);
