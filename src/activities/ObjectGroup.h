// Object groups: the touchable things of a stage (toys, litter, plates, garments...), each with the
// point it returns to and the flags that say whether it is live or held. One small struct serves every
// activity; the pick-up, drag, drop test and snap-back that behave alike are in StageDrag.h.
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

/// One touchable stage object.
struct StageObject {
    bc::Node* node = nullptr;  ///< owned by the scene graph
    bc::Vec2 home{};           ///< where a release away from the target sends it back
    bool enabled = false;      ///< reacts to a touch-begin
    bool dragging = false;     ///< held by a finger
    bool done = false;         ///< put away (groups whose objects may go in any order)
    int restFrame = 0;         ///< panel-timeline frame shown while it is held (where a group has one)
};

/// A fixed group of stage objects and the index of the one picked up last.
class ObjectGroup {
  public:
    ObjectGroup() = default;
    /// The children `prefix` + i of `parent` for i = first .. first + count - 1 ("toy1".."toy4",
    /// "item0".."item8"); all flags clear, `selected` 0. A missing child is logged and left null.
    ObjectGroup(bc::Node* parent, const std::string& prefix, int count, int first = 0);

    int size() const { return static_cast<int>(objects_.size()); }
    StageObject& operator[](int i) { return objects_[static_cast<size_t>(i)]; }
    const StageObject& operator[](int i) const { return objects_[static_cast<size_t>(i)]; }
    std::vector<StageObject>::iterator begin() { return objects_.begin(); }
    std::vector<StageObject>::iterator end() { return objects_.end(); }

    /// The object picked up last.
    StageObject& held() { return (*this)[selected]; }
    /// True while the selected object is held (`dragging[selected]`).
    bool holding() const { return size() > 0 && (*this)[selected].dragging; }

    /// Index of the first enabled object whose bounding box contains the design point `point`, or -1.
    int enabledAt(bc::Vec2 point) const;
    /// Object `i` is taken by the finger: `selected` = i and its `dragging` is set.
    void pickUp(int i);
    /// Every object's `home` becomes its node's current position.
    void readHomes();
    /// Every object not yet done becomes enabled.
    void enableRemaining();
    /// True when every object is done.
    bool allDone() const;

    /// Index of the object picked up last.
    int selected = 0;

  private:
    std::vector<StageObject> objects_;
};
