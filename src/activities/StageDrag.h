// The drag steps every activity's stages share: the held object follows the finger, a drop is tested
// by bounding boxes, and an object let go away from its target glides back to its home point.
// What an activity plays or unlocks around these steps stays in its own stage code.
#pragma once

#include "activities/ObjectGroup.h"
#include "engine/Node.h"

/// True when the bounding boxes of `a` and `b` meet (compared in design space, so objects and targets
/// under different panels compare correctly). A null node meets nothing.
bool boxesMeet(const bc::Node* a, const bc::Node* b);

/// True when the design point `world` lies in `node`'s bounding box.
bool boxContains(const bc::Node* node, bc::Vec2 world);

/// One move of a held node: its position becomes `point`; true when it now meets `target`.
bool followFinger(bc::Node* node, bc::Vec2 point, const bc::Node* target);

/// A drop accepted: the object is neither held nor live any more.
void acceptDrop(StageObject& object);

/// A release away from the target: the object is no longer held (it stays enabled) and moves back
/// to its home in `seconds` (a straight move, run on the object).
void snapBack(StageObject& object, double seconds);

/// `node` moves back to `home` in `seconds` (a tool with a fixed home point).
void glideTo(bc::Node* node, bc::Vec2 home, double seconds);
