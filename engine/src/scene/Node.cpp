// Node: tree, transforms, colour cascade, actions, lifecycle and the drawing walk.
//
// Invariant: children_ is always sorted by local z, insertion order among equal z. Hooks and removals
// iterate over copies of children_, because handlers may add or remove siblings while they run.
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/PhysicsWorld.h"
#include "engine/Scene.h"

namespace bc {

namespace {

// Scales one 0..255 channel by another, rounded to the nearest: 128 and 128 give (16384 + 127) /
// 255 = 64. 255 is neutral, since a * 255 + 127 divides back to exactly a, and the product is
// worked out as int, so it can't overflow.
uint8_t mul8(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

Color3B mulColor(Color3B a, Color3B b) {
    return {mul8(a.r, b.r), mul8(a.g, b.g), mul8(a.b, b.b)};
}

// All four corners are mapped because a rotation or a negative scale can make a different one the
// extreme on each side.
Rect boundsOf(const Affine& t, Size size) {
    Vec2 corners[4] = {t.apply({0, 0}), t.apply({size.width, 0}), t.apply({size.width, size.height}),
                       t.apply({0, size.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

std::shared_ptr<Node> Node::create() {
    return std::make_shared<Node>();
}

Node::Node() = default;

Node::~Node() {
    // Children outlive nothing: drop their parent links so a child kept elsewhere never points here.
    for (auto& child : children_) child->parent_ = nullptr;
}

// --- tree ---

void Node::addChild(std::shared_ptr<Node> child) {
    if (!child) return;
    // The z is read before the move: in a single call expression the parameter could be filled
    // first, leaving `child` null when its z is read.
    int z = child->localZ_;
    addChild(std::move(child), z);
}

void Node::addChild(std::shared_ptr<Node> child, int z) {
    if (!child) return;
    // Walks from this node to the root, so both the node itself and its ancestors are refused. A
    // cycle would make the parent walks, such as root() and director(), run forever.
    for (Node* n = this; n; n = n->parent_) {
        if (n == child.get()) {
            log("addChild: refusing to add a node below itself");
            return;
        }
    }
    // This branch also runs when the old parent is this node. Passing false for cleanup still
    // sends onExit to a running child but leaves its actions and listeners in place.
    if (child->parent_) {
        // Moving between parents: the child leaves the old tree without losing its actions.
        Node* old = child->parent_;
        auto it = std::find(old->children_.begin(), old->children_.end(), child);
        if (it != old->children_.end())
            old->detachChild(static_cast<size_t>(it - old->children_.begin()), false);
    }
    // The z has to be set before insertChild, which sorts by it, and the parent link after
    // detachChild, which clears it.
    child->localZ_ = z;
    child->parent_ = this;
    insertChild(child);
    if (running_) {
        // The child's onEnter may remove or move it again, so the second hook goes out only if it
        // is still here and running.
        child->onEnter();
        if (transitionFinished_ && child->parent_ == this && child->running_)
            child->onEntryTransitionFinished();
    }
}

void Node::addChild(std::shared_ptr<Node> child, int z, int tag) {
    if (!child) return;
    // Set before the child is added, so its onEnter already sees the tag.
    child->tag_ = tag;
    addChild(std::move(child), z);
}

void Node::addChild(std::shared_ptr<Node> child, int z, const std::string& name) {
    if (!child) return;
    child->name_ = name;
    addChild(std::move(child), z);
}

void Node::insertChild(std::shared_ptr<Node> child) {
    // upper_bound finds the first sibling with a larger z, so equals keep insertion order: adding
    // z 1 to 0, 1, 1, 2 puts it at index 3.
    auto at = std::upper_bound(children_.begin(), children_.end(), child->localZ_,
                               [](int z, const std::shared_ptr<Node>& c) { return z < c->localZ_; });
    children_.insert(at, std::move(child));
}

void Node::detachChild(size_t index, bool cleanup) {
    // This copy keeps the child alive once the list's reference is erased.
    std::shared_ptr<Node> child = children_[index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    Director* dir = director();
    // Exit comes before cleanup, and the parent link is cut only after both, so that cleanup can
    // still climb to the scene's director to remove listeners.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // The child may be the one whose handler or action is running right now: keep it to the frame's end.
    if (dir) dir->releaseLater(std::move(child));
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i, cleanup);
            return;
        }
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

// The list is read afresh on each pass, so children that an exit handler adds or removes are
// accounted for. Taking the last one shifts no others.
void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

// Follows names down one level per part. "menu/ok" finds the child "menu", then its child "ok".
// Empty parts are skipped, so "/menu//ok" gives the same node, and an empty path gives this node.
// A part that matches nothing ends the walk with null.
Node* Node::findByPath(const std::string& path) const {
    const Node* node = this;
    size_t start = 0;
    while (node && start < path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) node = node->getChildByName(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Node*>(node);
}

// Searches depth first, testing this node before its children; with duplicate names the first in
// that order wins.
Node* Node::findDescendant(const std::string& name) const {
    if (name_ == name) return const_cast<Node*>(this);
    for (const auto& c : children_)
        if (Node* found = c->findDescendant(name)) return found;
    return nullptr;
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

void Node::setLocalZOrder(int z) {
    if (!parent_) {
        localZ_ = z;
        return;
    }
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return;
    // Holds the node while it is out of the list. It is taken out before its z changes, as the
    // list must stay sorted for insertChild's binary search. No enter or exit hooks run, and the
    // node lands behind siblings of equal z even when its z is unchanged.
    std::shared_ptr<Node> keep = *it;
    siblings.erase(it);
    localZ_ = z;
    parent_->insertChild(std::move(keep));
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// --- geometry and transforms ---

Affine Node::parentTransform() const {
    float cosr = 1, sinr = 0;
    if (rotation_ != 0) {
        double radians = rotation_ * std::numbers::pi / 180.0;
        cosr = static_cast<float>(std::cos(radians));
        sinr = static_cast<float>(std::sin(radians));
    }
    // Clockwise rotation with y up: (x, y) -> (x cos + y sin, -x sin + y cos), after scaling.
    Affine t;
    t.a = cosr * scaleX_;
    t.b = -sinr * scaleX_;
    t.c = sinr * scaleY_;
    t.d = cosr * scaleY_;
    // The translation is chosen so that the anchor point lands on position_. With size 100x50,
    // anchor (0.5, 0.5), scale 2, no rotation and position (200, 100), the pivot is (50, 25) and
    // the translation (100, 50), so the node spans x 100..300 and y 50..150.
    Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    t.tx = position_.x - (t.a * pivot.x + t.c * pivot.y);
    t.ty = position_.y - (t.b * pivot.x + t.d * pivot.y);
    return t;
}

Affine Node::worldTransform() const {
    Affine t = parentTransform();
    // Each ancestor multiplies from the left, so a point passes through this node's own transform
    // first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->parentTransform() * t;
    return t;
}

Rect Node::boundingBox() const {
    return boundsOf(parentTransform(), size_);
}

Rect Node::worldBoundingBox() const {
    return boundsOf(worldTransform(), size_);
}

// --- colour ---

uint8_t Node::displayedOpacity() const {
    // Climbs the parents on every call, while visit passes the product down; both arrive at the
    // same value because the walk starts from a neutral 255.
    return parent_ ? mul8(opacity_, parent_->displayedOpacity()) : opacity_;
}

Color3B Node::displayedColor() const {
    return parent_ ? mulColor(color_, parent_->displayedColor()) : color_;
}

// --- actions ---

Action* Node::run(std::shared_ptr<Action> action) {
    if (!action) return nullptr;
    Action* raw = action.get();
    action->start(this);
    actions_.push_back(std::move(action));
    return raw;
}

void Node::stopAllActions() {
    // Mark first, then drop: an action being stepped right now sees the flag when its call returns.
    auto all = std::move(actions_);
    // A moved-from vector's contents are unspecified, so it is emptied explicitly before any
    // stop() runs.
    actions_.clear();
    for (auto& a : all) a->stop();
}

void Node::stopAction(Action* action) {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].get() == action) {
            auto keep = actions_[i];
            actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(i));
            keep->stop();
            return;
        }
    }
}

void Node::stopActionsByTag(int tag) {
    std::vector<std::shared_ptr<Action>> stopped;
    std::erase_if(actions_, [&](const auto& a) {
        if (a->tag() != tag) return false;
        stopped.push_back(a);
        return true;
    });
    // Stopped only once the erase is over, so that stop() can't change actions_ while it is being
    // compacted.
    for (auto& a : stopped) a->stop();
}

Action* Node::findAction(int tag) const {
    for (const auto& a : actions_)
        if (a->tag() == tag && !a->isStopped() && !a->isDone()) return a.get();
    return nullptr;
}

size_t Node::actionCount() const {
    return static_cast<size_t>(std::count_if(actions_.begin(), actions_.end(),
                                             [](const auto& a) { return !a->isStopped() && !a->isDone(); }));
}

void Node::stepActions(double dt) {
    if (actions_.empty()) return;
    // Only the actions present when the frame began step now; ones added meanwhile start next frame.
    auto frame = actions_;
    for (auto& a : frame) {
        // A step may take this node out of the running tree; the rest of the frame's actions then
        // wait.
        if (!running_) break;
        if (a->isStopped() || a->isDone()) continue;
        a->step(dt);
    }
    // Sweeps the live list, not the frame's copy, so actions added during the steps are kept.
    std::erase_if(actions_, [](const auto& a) { return a->isStopped() || a->isDone(); });
}

// --- lifecycle ---

void Node::onEnter() {
    // Set before the children enter: a child added by one of their handlers is then entered by
    // addChild, and the running_ test below keeps any child from entering twice.
    running_ = true;
    auto kids = children_;
    for (auto& c : kids)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onEntryTransitionFinished() {
    transitionFinished_ = true;
    auto kids = children_;
    for (auto& c : kids)
        if (c->parent_ == this && c->running_ && !c->transitionFinished_) c->onEntryTransitionFinished();
}

void Node::onExit() {
    auto kids = children_;
    for (auto& c : kids)
        if (c->parent_ == this && c->running_) c->onExit();
    running_ = false;
    transitionFinished_ = false;
}

void Node::cleanup() {
    stopAllActions();
    updateScheduled_ = false;
    if (Director* dir = director()) dir->events().removeListenersFor(this);
    auto kids = children_;
    for (auto& c : kids) c->cleanup();
}

// Prefers the owner of the scene at the root; a detached node, or a scene without an owner, falls
// back to the current director.
Director* Node::director() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    if (auto* scene = dynamic_cast<const Scene*>(n); scene && scene->owner()) return scene->owner();
    return Director::current();
}

// --- drawing ---

void Node::draw(DrawList&, const Affine&, uint8_t, Color3B) {}

void Node::visit(DrawList& list) {
    visit(list, Affine::identity(), 255, Color3B::white(), 0);
}

void Node::visit(DrawList& list, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor,
                 float parentGlobalZ) {
    if (!visible_) return;
    Affine world = parentWorld * parentTransform();
    uint8_t op = mul8(opacity_, parentOpacity);
    Color3B col = mulColor(color_, parentColor);
    // Zero means inherit: under a parent at 5, a child at 0 draws at 5 and a child at 2 draws at
    // 2.
    float gz = globalZ_ != 0 ? globalZ_ : parentGlobalZ;
    size_t i = 0;
    // Children with negative z draw behind this node. The index carries on into the last loop,
    // which relies on children_ being sorted.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i)
        children_[i]->visit(list, world, op, col, gz);
    visitStamp_ = list.stamp();
    visitOrder_ = list.nextOrder();
    visitGlobalZ_ = gz;
    // Set only now, because the children visited above leave their own global z in the list.
    list.setGlobalZ(gz);
    draw(list, world, op, col);
    for (; i < children_.size(); ++i) children_[i]->visit(list, world, op, col, gz);
}

// Records ranks without drawing. It must skip hidden nodes, split the children and take order
// numbers exactly as visit does, or the ranks would differ from the drawing order.
void Node::rankVisit(DrawList& list, float parentGlobalZ) {
    if (!visible_) return;
    const float gz = globalZ_ != 0 ? globalZ_ : parentGlobalZ;
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) children_[i]->rankVisit(list, gz);
    visitStamp_ = list.stamp();
    visitOrder_ = list.nextOrder();
    visitGlobalZ_ = gz;
    for (; i < children_.size(); ++i) children_[i]->rankVisit(list, gz);
}

bool Node::drawRank(uint64_t visitStamp, float* globalZ, uint64_t* order) const {
    // A node that the walk with this stamp didn't reach, such as one under a hidden parent, holds
    // another stamp and has no rank; the outputs are then left untouched.
    if (visitStamp_ != visitStamp || visitStamp == 0) return false;
    if (globalZ) *globalZ = visitGlobalZ_;
    if (order) *order = visitOrder_;
    return true;
}

}  // namespace bc
