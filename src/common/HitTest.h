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

/// hitsBox for a button the player must be able to see: visible in the tree and scaled above 0.
/// (A box scaled to 0 is still a point that a tap exactly on it would hit.)
inline bool hitsSeenButton(const bc::Node* node, bc::Vec2 world) {
    return node && node->isVisibleInTree() && node->scaleX() > 0 && node->scaleY() > 0 && hitsBox(node, world);
}
