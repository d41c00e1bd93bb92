/*
 * Tracks a numbered run of scene nodes for a stage, which finds the object under the finger, marks
 * it as dragged and asks whether the whole set is done.
 */
#include "activities/ObjectGroup.h"

#include <algorithm>

#include "activities/StageDrag.h"
#include "engine/SceneReader.h"

ObjectGroup::ObjectGroup(bc::Node* parent, const std::string& prefix, int count, int first) {
    objects_.resize(static_cast<size_t>(std::max(count, 0)));
    // With `first` 3 and `count` 2 the names end in 3 and 4, at indexes 0 and 1.
    for (int i = 0; i < count; ++i) (*this)[i].node = bc::sceneChild(parent, prefix + std::to_string(first + i));
}

int ObjectGroup::enabledAt(bc::Vec2 point) const {
    // Where boxes overlap, the lowest index wins.
    for (int i = 0; i < size(); ++i) {
        const StageObject& o = (*this)[i];
        if (o.enabled && boxContains(o.node, point)) return i;
    }
    return -1;
}

void ObjectGroup::pickUp(int i) {
    selected = i;
    (*this)[i].dragging = true;
}

void ObjectGroup::readHomes() {
    for (StageObject& o : objects_)
        if (o.node) o.home = o.node->position();
}

void ObjectGroup::enableRemaining() {
    for (StageObject& o : objects_)
        if (!o.done) o.enabled = true;
}

bool ObjectGroup::allDone() const {
    // True for an empty group.
    return std::all_of(objects_.begin(), objects_.end(), [](const StageObject& o) { return o.done; });
}
