// Hit tests of the screens: does a touch land on a node's bounding box?
#pragma once

#include "engine/Node.h"

/// True when the design point `world` lies in `node`'s bounding box (taken in its parent's space).
/// A null node is never hit; a node scaled to 0 is a box of zero size at its position.
inline bool hitsBox(const bc::Node* node, bc::Vec2 world) {
    if (!node) return false;
    bc::Vec2 point = node->parent() ? node->parent()->convertToNodeSpace(world) : world;
    return node->boundingBox().containsPoint(point);
}

/// hitsBox for a node that must also be visible itself (buttons hidden by an animation do not react).
inline bool hitsShownBox(const bc::Node* node, bc::Vec2 world) {
    return node && node->isVisible() && hitsBox(node, world);
}
