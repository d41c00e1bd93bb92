// Scene graph: geometry and space conversion, draw order, colour cascade, lookups, lifecycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support.h"
#include "engine/Layer.h"

namespace bc {
namespace {

using testing::drawOrder;
using testing::Marker;
using testing::Stage;

// Compares the four edges rather than origin and size. The tolerance absorbs the rounding that
// sines, cosines and scale factors leave in float coordinates.
void expectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.minX(), want.minX(), 1e-3) << what;
    EXPECT_NEAR(got.minY(), want.minY(), 1e-3) << what;
    EXPECT_NEAR(got.maxX(), want.maxX(), 1e-3) << what;
    EXPECT_NEAR(got.maxY(), want.maxY(), 1e-3) << what;
}

TEST(Geometry, BoundingBoxWithAnchorScaleAndRotation) {
    struct Case {
        const char* what;
        Vec2 anchor;
        float sx, sy, rotation;
        Rect box;
    };
    // A 100 x 50 node at (200, 100).
    const Case cases[] = {
        {"bottom-left anchor", {0, 0}, 1, 1, 0, {200, 100, 100, 50}},
        {"centred", {0.5f, 0.5f}, 1, 1, 0, {150, 75, 100, 50}},
        {"scaled about the anchor", {0.5f, 0.5f}, 2, 0.5f, 0, {100, 87.5f, 200, 25}},
        {"flipped by negative scale", {0, 0}, -1, 1, 0, {100, 100, 100, 50}},
        {"quarter turn clockwise about the centre", {0.5f, 0.5f}, 1, 1, 90, {175, 50, 50, 100}},
        // Clockwise with y up: the content's right edge swings down below the anchor.
        {"quarter turn about the bottom left", {0, 0}, 1, 1, 90, {200, 0, 50, 100}},
        {"eighth turn: bounds of the tilted rectangle",
         {0.5f, 0.5f},
         1,
         1,
         45,
         {200 - 53.033f, 100 - 53.033f, 106.066f, 106.066f}},
    };
    for (const auto& c : cases) {
        auto n = Node::create();
        n->setContentSize({100, 50});
        n->setPosition(200, 100);
        n->setAnchorPoint(c.anchor);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rotation);
        // The anchor stays at (200, 100) while the box grows around it. Scaled by 2 and 0.5 the
        // node is 200 x 25, so a centred anchor puts the corner at 200 - 100 = 100 and 100 - 12.5
        // = 87.5. At 45 degrees both sides of the bounds are (100 + 50) * 0.7071 = 106.066.
        expectRect(n->boundingBox(), c.box, c.what);
    }
}

TEST(Geometry, ConvertBetweenWorldAndNodeSpaceThroughAParentChain) {
    struct Case {
        const char* what;
        Vec2 local, world;
    };
    // parent: at (100, 100), scale 2, turned 90 degrees clockwise; child: 10 x 10 at (20, 0), anchor centre.
    auto parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    parent->setRotation(90);
    auto child = Node::create();
    child->setContentSize({10, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(20, 0);
    parent->addChild(child);
    const Case cases[] = {
        {"child's anchor sits on its position", {5, 5}, {100, 60}},
        {"child's origin", {0, 0}, {90, 70}},
        {"one unit right in the child is two units down in the world", {6, 5}, {100, 58}},
    };
    for (const auto& c : cases) {
        // Takes (6, 5) through the chain: one right of the anchor is (21, 0) in the parent,
        // doubled to (42, 0), turned clockwise to (0, -42), and moved by (100, 100) to (100, 58).
        Vec2 w = child->convertToWorldSpace(c.local);
        EXPECT_NEAR(w.x, c.world.x, 1e-3) << c.what;
        EXPECT_NEAR(w.y, c.world.y, 1e-3) << c.what;
        // The inverse must lead back to the same local point, so each case checks both directions.
        Vec2 l = child->convertToNodeSpace(c.world);
        EXPECT_NEAR(l.x, c.local.x, 1e-3) << c.what;
        EXPECT_NEAR(l.y, c.local.y, 1e-3) << c.what;
    }
    // The 10 x 10 child is doubled to 20 x 20 around its centre at (100, 60). A quarter turn
    // leaves a square's bounds unchanged.
    expectRect(child->worldBoundingBox(), {90, 50, 20, 20}, "world box");
}

TEST(DrawOrder, LocalZThenInsertionAndNegativeChildrenBehindTheirParent) {
    Stage s;
    auto a = Marker::make(1), b = Marker::make(2), c = Marker::make(3), d = Marker::make(4);
    auto below = Marker::make(5), above = Marker::make(6);
    s.scene->addChild(a, 1);
    s.scene->addChild(b, 0);
    s.scene->addChild(c, 1);  // same z as a: after it
    s.scene->addChild(d, -1);
    b->addChild(below, -3);
    b->addChild(above, 0);
    s.ticks(1);
    // Children are sorted among siblings, not across the scene: 5 has the lowest z of all, -3, yet
    // still follows 4, because it is drawn as part of its parent 2. It precedes 2 as its z is
    // negative, while 6 with z 0 follows.
    EXPECT_EQ(drawOrder(s.director.drawList()), (std::vector<int>{4, 5, 2, 6, 1, 3}));
    a->setLocalZOrder(1);  // re-setting moves it behind its equals' insertion order
    s.ticks(1);
    EXPECT_EQ(drawOrder(s.director.drawList()), (std::vector<int>{4, 5, 2, 6, 3, 1}));
}

TEST(DrawOrder, GlobalZLiftsASubtreeAcrossTheScene) {
    Stage s;
    auto popup = Marker::make(1), popupChild = Marker::make(2), top = Marker::make(3), sunk = Marker::make(4);
    popup->addChild(popupChild);
    s.scene->addChild(popup, 0);
    s.scene->addChild(top, 9);
    s.scene->addChild(sunk, 10);
    popup->setGlobalZOrder(10);  // and its child inherits it
    sunk->setGlobalZOrder(-1);
    s.ticks(1);
    // Global order outranks local order. The node 4 has the highest local z, 10, but its global -1
    // sends it to the back; 3 has no global z set and lands between it and the popup.
    EXPECT_EQ(drawOrder(s.director.drawList()), (std::vector<int>{4, 3, 1, 2}));
}

TEST(DrawOrder, HiddenSubtreesDrawNothing) {
    Stage s;
    auto group = Node::create();
    group->addChild(Marker::make(1));
    s.scene->addChild(group);
    s.scene->addChild(Marker::make(2));
    // Only the group is hidden. Marker 1 keeps its own visible flag and is still left out, because
    // the walk doesn't go below a hidden node.
    group->setVisible(false);
    s.ticks(1);
    EXPECT_EQ(drawOrder(s.director.drawList()), std::vector<int>{2});
}

TEST(Colour, OpacityAndTintCascadeToDescendants) {
    auto root = Node::create(), mid = Node::create(), leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    root->setOpacity(128);
    mid->setOpacity(128);
    root->setColor({255, 128, 0});
    mid->setColor({128, 255, 255});
    // Each level multiplies and divides by 255: 128 * 128 / 255 is 64 after rounding. The tint
    // works per channel, so red is 255 * 128 / 255 = 128 and a zero blue stays zero whatever lies
    // below it.
    EXPECT_EQ(leaf->displayedOpacity(), 64);
    EXPECT_EQ(leaf->displayedColor(), (Color3B{128, 128, 0}));
    // What the drawing walk hands to draw() agrees with the queries.
    struct Probe : Node {
        // Starts at a value the test doesn't expect, so a walk that never reaches draw() fails
        // too.
        uint8_t seenOpacity = 0;
        Color3B seenColor;
        void draw(DrawList&, const Affine&, uint8_t o, Color3B c) override {
            seenOpacity = o;
            seenColor = c;
        }
    };
    auto probe = std::make_shared<Probe>();
    // Full opacity is neutral in the product, so the probe shows just what its ancestors
    // contribute.
    probe->setOpacity(255);
    leaf->addChild(probe);
    DrawList list;
    // Walks the tree directly, with no director or running scene needed.
    root->visit(list);
    EXPECT_EQ(probe->seenOpacity, 64);
    EXPECT_EQ(probe->seenColor, (Color3B{128, 128, 0}));
    root->setOpacity(0);
    EXPECT_EQ(probe->displayedOpacity(), 0);
}

TEST(Lookup, ByNameTagPathAndDepth) {
    auto root = Node::create();
    auto a = Node::create();
    auto b = Node::create();
    auto c = Node::create();
    root->addChild(a, 0, "a");
    a->addChild(b, 0, "b");
    // An integer as third argument sets the tag, where a string sets the name. This node gets its
    // name separately below, so it can be found either way.
    b->addChild(c, 0, 7);
    c->setName("deep");
    EXPECT_EQ(root->getChildByName("a"), a.get());
    EXPECT_EQ(root->getChildByName("b"), nullptr) << "direct children only";
    EXPECT_EQ(root->findByPath("a/b"), b.get());
    EXPECT_EQ(root->findByPath(""), root.get());
    // One missing step fails the whole path, even though a does have a child called b.
    EXPECT_EQ(root->findByPath("a/x/b"), nullptr);
    EXPECT_EQ(b->getChildByTag(7), c.get());
    // Unlike getChildByName, this searches below the direct children: the match sits three levels
    // down.
    EXPECT_EQ(root->findDescendant("deep"), c.get());
    EXPECT_EQ(c->root(), root.get());
}

TEST(Lifecycle, AddingToARunningTreeEntersAndRemovingExitsOnce) {
    struct Hooked : Node {
        // Not owned and without a default: it must be set before the node enters a running tree,
        // because the hooks write through it.
        std::vector<std::string>* log;
        std::string tag;
        // The base call comes first and passes the event on to the children, so a child's entry is
        // logged before its parent's.
        void onEnter() override {
            Node::onEnter();
            log->push_back(tag + ".enter");
        }
        void onEntryTransitionFinished() override {
            Node::onEntryTransitionFinished();
            log->push_back(tag + ".finished");
        }
        // Logs before the base call, so here the parent comes before the child. Swapping the two
        // lines would reverse the expected order.
        void onExit() override {
            log->push_back(tag + ".exit");
            Node::onExit();
        }
    };
    Stage s;
    std::vector<std::string> log;
    auto parent = std::make_shared<Hooked>();
    parent->log = &log;
    parent->tag = "p";
    auto child = std::make_shared<Hooked>();
    child->log = &log;
    child->tag = "c";
    // The parent isn't running yet, so this logs nothing; the child enters later, along with its
    // parent.
    parent->addChild(child);
    // The stage's scene already runs, so both nodes enter and finish within this call, without a
    // tick.
    s.scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    // The local pointer keeps the parent alive after the scene lets go of it.
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"c.enter", "p.enter", "c.finished", "p.finished", "p.exit",
                                             "c.exit"}));
}

TEST(Lifecycle, RefusesCyclesAndMovesBetweenParents) {
    auto a = Node::create(), b = Node::create();
    a->addChild(b);
    // Must be refused, as a is already the parent of b. Accepting it would make tree walks endless
    // and leave the two shared pointers holding each other alive.
    b->addChild(a);
    EXPECT_EQ(a->parent(), nullptr);
    auto other = Node::create();
    // No removal is needed first: adding a node that has a parent takes it out of the old parent's
    // children.
    other->addChild(b);
    EXPECT_EQ(b->parent(), other.get());
    EXPECT_TRUE(a->children().empty());
}

}  // namespace
}  // namespace bc
