// The scene graph's element: a positioned, transformed, drawable node with owned children and actions.
//
// Ownership: a parent owns its children through std::shared_ptr; parent links and game members are raw
// pointers. A node is "running" between its enter and exit hooks, i.e. while it belongs to a scene the
// director runs. Removing a node from a running tree stops its actions and drops its listeners at once
// (nothing fires on it afterwards) and keeps the object alive until the end of the current frame.
//
// Sections: tree, identity, geometry, colour, transforms, actions, per-frame update, lifecycle, drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace bc {

class Action;
class Director;
class DrawList;
class PhysicsBody;

/// A node of the scene graph; subclasses draw pictures, shapes or nothing.
class Node : public std::enable_shared_from_this<Node> {
  public:
    /// An empty group node.
    static std::shared_ptr<Node> create();

    /// A node at the origin with no size, anchor (0, 0), scale 1, full opacity and white tint.
    Node();
    /// Drops its children's parent links, so a child held elsewhere never points back here.
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Class name shown in state dumps ("Node", "Layer", "Scene", "Sprite"...).
    virtual const char* typeName() const { return "Node"; }

    // --- tree ---

    /// Adds `child` with its current local z-order; a child that has a parent is moved here.
    void addChild(std::shared_ptr<Node> child);
    /// Adds `child` with local z-order `z`.
    void addChild(std::shared_ptr<Node> child, int z);
    /// Adds `child` with local z-order `z` and tag `tag`.
    void addChild(std::shared_ptr<Node> child, int z, int tag);
    /// Adds `child` with local z-order `z` and name `name`.
    void addChild(std::shared_ptr<Node> child, int z, const std::string& name);
    /// Removes `child`; with `cleanup` its actions stop and its listeners go (recursively).
    void removeChild(Node* child, bool cleanup = true);
    /// Removes the first direct child named `name`, if any.
    void removeChildByName(const std::string& name, bool cleanup = true);
    /// Removes the first direct child tagged `tag`, if any.
    void removeChildByTag(int tag, bool cleanup = true);
    /// Removes every child.
    void removeAllChildren(bool cleanup = true);
    /// Removes this node from its parent (no-op without a parent).
    void removeFromParent(bool cleanup = true);

    /// The parent, null for a root.
    Node* parent() const { return parent_; }
    /// Children in draw order (local z ascending, insertion order among equal z).
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    /// The first direct child named `name`, or null.
    Node* getChildByName(const std::string& name) const;
    /// The first direct child tagged `tag`, or null.
    Node* getChildByTag(int tag) const;
    /// Follows "a/b/c" through direct children by name; "" is this node. Null when a step is missing.
    Node* findByPath(const std::string& path) const;
    /// The first node named `name` in this subtree (depth first, this node included), or null.
    Node* findDescendant(const std::string& name) const;
    /// The top of this node's tree (this node when it has no parent).
    Node* root();
    /// Shared ownership of this node (it must already be held by a std::shared_ptr).
    std::shared_ptr<Node> self() { return shared_from_this(); }

    // --- identity ---

    /// Name used by lookups and scene-file paths; setName replaces it.
    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    /// The scene file this node is the root of ("" for nodes made in code); names misses in log lines.
    const std::string& sourceFile() const { return sourceFile_; }
    void setSourceFile(std::string file) { sourceFile_ = std::move(file); }
    /// Integer tag; -1 when unset.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // --- ordering and visibility ---

    /// Draw order among siblings: lower draws first, below 0 behind the parent.
    int localZOrder() const { return localZ_; }
    /// Changes the local z-order; among equal z the node then draws after its siblings.
    void setLocalZOrder(int z);
    /// Global z-order: draw commands sort by it across the whole scene (stable). A node whose own value is
    /// 0 inherits its parent's effective value, so a popup with global z 10 lifts its whole subtree.
    float globalZOrder() const { return globalZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }
    /// Own visibility flag; a hidden node draws neither itself nor its children.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// True when this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    // --- geometry (in the parent's space unless said otherwise) ---

    /// Position of the anchor point in the parent's space (design units).
    Vec2 position() const { return position_; }
    /// Moves the anchor point to `p`.
    void setPosition(Vec2 p) { position_ = p; }
    /// Moves the anchor point to (x, y).
    void setPosition(float x, float y) { position_ = {x, y}; }
    /// Changes only the x of the position; setPositionY only the y.
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    /// Anchor as a fraction of the content size; the anchor sits at `position` and is the pivot.
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    /// Untransformed size of the content in design units; subclasses may react to setContentSize.
    Size contentSize() const { return size_; }
    virtual void setContentSize(Size s) { size_ = s; }
    /// Uniform scale (scale x; use scaleX/scaleY when they differ).
    float scale() const { return scaleX_; }
    /// Sets the same scale on both axes.
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    /// Sets the x and y scales separately.
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    /// Scale along x; scaleY along y (1 is natural size, negative mirrors).
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    /// Changes only the x scale; setScaleY only the y scale.
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    /// Rotation in degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    /// The content rectangle's axis-aligned bounds in the parent's space.
    Rect boundingBox() const;
    /// The content rectangle's axis-aligned bounds in world (design) space.
    Rect worldBoundingBox() const;

    // --- transforms ---

    /// Maps this node's local space to its parent's space.
    Affine parentTransform() const;
    /// Maps this node's local space to world (design) space.
    Affine worldTransform() const;
    /// Maps world (design) space to this node's local space.
    Affine worldToNodeTransform() const { return worldTransform().inverse(); }
    /// A world point in this node's local space (origin at the content's bottom left).
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    /// A local point of this node in world space.
    Vec2 convertToWorldSpace(Vec2 local) const { return worldTransform().apply(local); }

    // --- colour (both cascade to children) ---

    /// Own opacity, 0..255 (255 opaque); subclasses may react to setOpacity.
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    /// Own opacity times every ancestor's (0..255).
    uint8_t displayedOpacity() const;
    /// Own tint (white leaves pictures unchanged); subclasses may react to setColor.
    Color3B color() const { return color_; }
    virtual void setColor(Color3B color) { color_ = color; }
    /// Own tint multiplied by every ancestor's.
    Color3B displayedColor() const;

    // --- actions ---

    /// Runs `action` on this node; it starts stepping on the next frame. Returns the action.
    Action* run(std::shared_ptr<Action> action);
    /// Cancels every action of this node (pending calls included).
    void stopAllActions();
    /// Cancels one action (no-op when it is not running here).
    void stopAction(Action* action);
    /// Cancels every action tagged `tag`.
    void stopActionsByTag(int tag);
    /// The first running action tagged `tag`, or null.
    Action* findAction(int tag) const;
    /// Actions still running on this node.
    size_t actionCount() const;
    /// Steps every action that was running when the frame began by `dt` seconds (called by the director).
    void stepActions(double dt);

    // --- per-frame update ---

    /// Asks the director to call update(dt) on this node every frame while it runs.
    void scheduleUpdate() { updateScheduled_ = true; }
    /// Stops the per-frame update calls; isUpdateScheduled tells whether they are on.
    void unscheduleUpdate() { updateScheduled_ = false; }
    bool isUpdateScheduled() const { return updateScheduled_; }
    /// Called once per frame when scheduled, after every action has stepped.
    virtual void update(float dt) { (void)dt; }

    // --- physics ---

    /// Attaches a physics body (the node keeps it).
    void setPhysicsBody(std::shared_ptr<PhysicsBody> body) { physicsBody_ = std::move(body); }
    /// The attached physics body, or null.
    PhysicsBody* physicsBody() const { return physicsBody_.get(); }

    // --- lifecycle ---

    /// The node joined a running tree. Overrides must call the base first.
    virtual void onEnter();
    /// The scene's entry transition has finished (at once for a node added later). Call the base first.
    virtual void onEntryTransitionFinished();
    /// The node is leaving the running tree. Overrides must call the base.
    virtual void onExit();
    /// Stops actions, update and listeners of this subtree: nothing fires on it afterwards.
    virtual void cleanup();
    /// True between onEnter and onExit.
    bool isRunning() const { return running_; }
    /// True once the entry transition of the tree has finished for this node.
    bool isEntryTransitionFinished() const { return transitionFinished_; }

    /// The director of the scene this node belongs to, or Director::current() when it is not in one.
    Director* director() const;

    // --- drawing ---

    /// Records this node's own drawing; `world` maps content space to design space, `opacity` and
    /// `color` are the cascaded values. The plain node draws nothing.
    virtual void draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color);
    /// Walks the subtree in draw order (children with z < 0, this node, the rest), recording commands.
    void visit(DrawList& list, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor,
               float parentGlobalZ = 0);
    /// Walks this node as a root: identity transform, full opacity, white.
    void visit(DrawList& list);
    /// Walks the subtree as visit() does and gives every node it would draw its draw rank in `list`'s
    /// visit, recording no commands.
    void rankVisit(DrawList& list, float parentGlobalZ = 0);
    /// Draw rank from the last visit of `list`'s owner: larger is drawn later (in front). False when this
    /// node was not drawn in visit number `visitStamp`.
    bool drawRank(uint64_t visitStamp, float* globalZ, uint64_t* order) const;

  private:
    void insertChild(std::shared_ptr<Node> child);
    void detachChild(size_t index, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::string name_;
    std::string sourceFile_;
    int tag_ = -1;
    int localZ_ = 0;
    float globalZ_ = 0;
    bool visible_ = true;
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    uint8_t opacity_ = 255;
    Color3B color_;
    std::vector<std::shared_ptr<Action>> actions_;
    bool updateScheduled_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
    std::shared_ptr<PhysicsBody> physicsBody_;
    uint64_t visitStamp_ = 0;
    uint64_t visitOrder_ = 0;
    float visitGlobalZ_ = 0;
};

}  // namespace bc
