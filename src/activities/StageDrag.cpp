/*
 * Answers box tests and changes the position and flags of dragged stage objects; a null node gives
 * false or no movement.
 */
#include "activities/StageDrag.h"

#include "engine/Actions.h"

bool boxesMeet(const bc::Node* a, const bc::Node* b) {
    return a && b && a->worldBoundingBox().intersectsRect(b->worldBoundingBox());
}

bool boxContains(const bc::Node* node, bc::Vec2 world) {
    return node && node->worldBoundingBox().containsPoint(world);
}

bool followFinger(bc::Node* node, bc::Vec2 point, const bc::Node* target) {
    if (!node) return false;
    // The node moves first, so the box test sees its new position.
    node->setPosition(point);
    return boxesMeet(node, target);
}

void acceptDrop(StageObject& object) {
    object.dragging = false;
    object.enabled = false;
}

void snapBack(StageObject& object, double seconds) {
    object.dragging = false;
    // Only starts the move; callers wait it out.
    glideTo(object.node, object.home, seconds);
}

void glideTo(bc::Node* node, bc::Vec2 home, double seconds) {
    if (node) node->run(bc::act::moveTo(seconds, home));
}
