// Action timing and lifetime: firing frames on the fixed clock, cancellation, composites.
#include <gtest/gtest.h>

#include <vector>

#include "Support.h"
#include "engine/Actions.h"
#include "engine/Steps.h"

namespace bc {
namespace {

using testing::Stage;

// Runs `chain` on a node and returns the frame number on which its final call fired (0: never).
uint64_t firingFrame(Stage& s, Steps chain, int maxFrames = 2000) {
    auto node = Node::create();
    s.scene->addChild(node);
    // Zero can stand for never because a call fires on frame 1 at the earliest.
    uint64_t fired = 0;
    chain.then([&] { fired = s.director.frameCount(); });
    runOn(node, chain);
    // The loop ends on the firing frame. The limit, about 66 seconds at 30 fps, keeps a chain that
    // never fires from hanging the test.
    for (int i = 0; i < maxFrames && !fired; ++i) s.director.tick();
    return fired;
}

TEST(ActionTiming, WaitChainsFireOnTheFrameOfTheirTotal) {
    struct Case {
        std::vector<double> waits;
        uint64_t frame;
    };
    // 30 fps; a chain fires on frame round(total * 30) (totals ending in .x333 must not drift a frame).
    const Case cases[] = {
        {{1.0}, 30},
        {{0.5, 0.5}, 30},
        {{0.3333, 0.5, 1.0, 2.0, 1.0, 5.0}, 295},   // 9.8333 s
        {std::vector<double>(59, 1.0 / 6.0), 295},  // many steps of 5 frames less a hair
        {std::vector<double>(100, 0.1), 300},       // 0.1 is not exact in binary
        {{0.0, 0.0}, 1},                            // instant chains fire on the first frame
        {{0.01}, 1},                                // shorter than a frame
        {{2.0, 0.0, 0.0, 1.5}, 105},
    };
    // The first row that sums to 9.8333 s gives 9.8333 * 30 = 294.999, hence frame 295. Rounding
    // each wait up to whole frames would add a part of a frame per step and end later. Totals that
    // round to 0, such as 0.01 * 30 = 0.3, still fire on frame 1.
    for (const auto& c : cases) {
        // A new stage for each case starts the frame count at zero, so the firing frame equals the
        // length of the chain.
        Stage s;
        Steps chain = steps();
        double total = 0;
        for (double w : c.waits) {
            // The wait is added to chain in place, so the returned value can be dropped.
            chain.wait(w);
            total += w;
        }
        uint64_t frame = firingFrame(s, chain);
        EXPECT_EQ(frame, c.frame) << "total " << total << " s in " << c.waits.size() << " steps";
    }
}

TEST(ActionTiming, CallsInOneChainFireInOrderWithinOneFrame) {
    Stage s;
    auto node = Node::create();
    s.scene->addChild(node);
    std::vector<std::pair<int, uint64_t>> log;
    // The inner lambda copies i because the parameter is gone once mark returns, while log and s
    // live in the test and can be held by reference.
    auto mark = [&](int i) { return [&, i] { log.emplace_back(i, s.director.frameCount()); }; };
    runOn(node, steps().then(mark(0)).wait(0.5).then(mark(1)).then(mark(2)).wait(0.02).then(mark(3)));
    s.ticks(40);
    // The first call has no wait before it and fires on frame 1. Half a second is frame 15 for
    // both middle calls, and 0.52 * 30 = 15.6 puts the last one on frame 16.
    std::vector<std::pair<int, uint64_t>> want = {{0, 1}, {1, 15}, {2, 15}, {3, 16}};
    EXPECT_EQ(log, want);
}

TEST(ActionTiming, StepsRunActionsInlineFromWhereTheNodeIsWhenTheirTurnComes) {
    Stage s;
    auto node = Node::create();
    s.scene->addChild(node);
    Vec2 seen;
    uint64_t frame = 0;
    // The move must take its start when its turn comes: (100, 0) plus (50, 10) is (150, 10). A
    // start taken when the chain was launched would lose the jump to x = 100. The waits add up to
    // 1.5 s, hence frame 45.
    runOn(node,
          steps().wait(0.5).then([&] { node->setPosition(100, 0); }).run(act::moveBy(1, {50, 10})).then([&] {
              seen = node->position();
              frame = s.director.frameCount();
          }));
    s.ticks(60);
    EXPECT_EQ(seen, Vec2(150, 10));
    EXPECT_EQ(frame, 45u);
}

TEST(ActionTiming, ActionRunFromACallStartsOnTheNextFrame) {
    Stage s;
    auto node = Node::create();
    s.scene->addChild(node);
    uint64_t inner = 0;
    // The outer call fires on frame 1 and adds a new action while the node's actions are being
    // stepped. That action must wait for frame 2 instead of joining the step under way.
    runOn(node, steps().wait(1.0 / 30).then(
                    [&] { node->run(act::call([&] { inner = s.director.frameCount(); })); }));
    s.ticks(5);
    EXPECT_EQ(inner, 2u);
}

TEST(ActionTiming, RepeatForeverCarriesLeftoverTimeAcrossRounds) {
    struct Case {
        double period;
        std::vector<uint64_t>
            frames;  // rounds ending within 7 s, each on the first frame at or past k * period
    };
    const Case cases[] = {
        {0.7, {21, 42, 63, 84, 105, 126, 147, 168, 189, 210}},  // 21 frames exactly: none late
        {1.25, {38, 75, 113, 150, 188}},                        // 37.5 frames: the half frame carries over
    };
    for (const auto& c : cases) {
        Stage s;
        auto node = Node::create();
        s.scene->addChild(node);
        std::vector<uint64_t> frames;
        // With a period of 1.25 s the second round ends at 2.5 s, exactly frame 75. If each round
        // started afresh on a whole frame it would end on 76, and the error would grow with every
        // round.
        node->run(act::repeatForever(act::sequence(
            {act::wait(c.period), act::call([&] { frames.push_back(s.director.frameCount()); })})));
        // These 210 frames end exactly on the tenth round of 0.7 s, so even one frame of drift
        // would lose the last entry. The sixth round of 1.25 s, due on frame 225, stays out.
        s.ticks(30 * 7);
        EXPECT_EQ(frames, c.frames) << "period " << c.period << " s";
    }
}

TEST(ActionTiming, RepeatRunsItsCountAndStops) {
    Stage s;
    auto node = Node::create();
    s.scene->addChild(node);
    int calls = 0;
    // Four rounds of three frames are over by frame 12, which leaves 48 frames in which an
    // unwanted fifth call would show.
    node->run(act::repeat(act::sequence({act::wait(0.1), act::call([&] { ++calls; })}), 4));
    s.ticks(60);
    EXPECT_EQ(calls, 4);
    // A finished action is dropped from its node and not kept as an idle entry.
    EXPECT_EQ(node->actionCount(), 0u);
}

TEST(ActionLifetime, PendingCallsDieWithStopAllActions) {
    Stage s;
    auto node = Node::create();
    s.scene->addChild(node);
    int fired = 0;
    runOn(node, steps().wait(1).then([&] { ++fired; }));
    node->run(act::repeatForever(act::sequence({act::wait(0.2), act::call([&] { ++fired; })})));
    // Three frames are 0.1 s, short of both the 0.2 s loop and the 1 s chain, so both are still
    // pending when they are stopped.
    s.ticks(3);
    node->stopAllActions();
    // Three more seconds are enough for both the chain and the loop to have fired had either
    // survived.
    s.ticks(90);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(node->actionCount(), 0u);
}

TEST(ActionLifetime, StopAllFromInsideAChainCancelsTheRestOfIt) {
    Stage s;
    auto node = Node::create();
    s.scene->addChild(node);
    std::vector<int> seen;
    // Both calls would fire on the same frame; the first cancels everything, nested chains included.
    node->run(act::sequence({act::wait(0.5), act::call([&] {
                                 seen.push_back(1);
                                 // The node's actions are cleared while one of them is running, so
                                 // the sequence has to notice this before it goes on to its nested
                                 // part.
                                 node->stopAllActions();
                             }),
                             act::sequence({act::call([&] { seen.push_back(2); })})}));
    // This chain is separate and due on the same frame 15, so it shows that the stop also reaches
    // actions whose turn in that frame has not come yet.
    runOn(node, steps().wait(0.5).then([&] { seen.push_back(3); }));
    s.ticks(30);
    EXPECT_EQ(seen, std::vector<int>{1});
}

TEST(ActionLifetime, ActionsDieWithTheirNode) {
    Stage s;
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    s.scene->addChild(parent);
    int fired = 0;
    runOn(child, steps().wait(0.5).then([&] { ++fired; }));
    runOn(parent, steps().wait(0.5).then([&] { ++fired; }));
    s.ticks(5);
    // A weak pointer watches the child without keeping it alive. The two resets below then drop
    // the test's own references, so what is left is up to the engine.
    std::weak_ptr<Node> watch = child;
    // The removal comes at frame 5, ten frames before either call is due. Only the parent is
    // detached, and the child's pending call must go with it.
    parent->removeFromParent();
    parent.reset();
    child.reset();
    s.ticks(30);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(watch.expired()) << "removed nodes are released at the end of the frame";
}

TEST(ActionLifetime, ANodeRemovingItselfFromItsOwnCallFinishesSafely) {
    Stage s;
    auto node = Node::create();
    s.scene->addChild(node);
    std::weak_ptr<Node> watch = node;
    int after = 0;
    // The actions get a plain pointer because a shared one, stored in an action that the node
    // itself holds, would form a cycle and the node would never be released.
    Node* raw = node.get();
    node.reset();
    // The middle call detaches the node while its own sequence is running. The node has to last
    // until the frame ends, but the call behind it must not fire although it is due at once.
    raw->run(act::sequence(
        {act::wait(0.1), act::call([raw] { raw->removeFromParent(); }), act::call([&] { ++after; })}));
    s.ticks(10);
    EXPECT_EQ(after, 0) << "the rest of the chain died with the node";
    EXPECT_TRUE(watch.expired());
}

TEST(ActionLifetime, ActionsPauseWhileTheNodeIsOutOfTheTree) {
    Stage s;
    auto node = Node::create();
    int fired = 0;
    runOn(node, steps().wait(0.5).then([&] { ++fired; }));
    // One second passes, twice the wait, and none of it may be credited to the chain later.
    s.ticks(30);
    EXPECT_EQ(fired, 0) << "a node that never entered does not step";
    s.scene->addChild(node);
    // Exactly 15 frames after entry the 0.5 s wait is over, so the chain counted its time from the
    // moment the node joined the scene.
    s.ticks(15);
    EXPECT_EQ(fired, 1);
}

TEST(Tweens, EndOnTheirTargetValues) {
    Stage s;
    struct Case {
        const char* what;
        TimedPtr action;
        std::function<bool(const Node&)> check;
    };
    const Case cases[] = {
        {"moveTo", act::moveTo(0.5, {100, 50}), [](const Node& n) { return n.position() == Vec2(100, 50); }},
        {"moveBy", act::moveBy(0.5, {10, -5}), [](const Node& n) { return n.position() == Vec2(20, 15); }},
        {"scaleTo", act::scaleTo(0.5, 2, 3),
         [](const Node& n) { return n.scaleX() == 2 && n.scaleY() == 3; }},
        {"fadeOut", act::fadeOut(0.5), [](const Node& n) { return n.opacity() == 0; }},
        {"fadeTo", act::fadeTo(0.5, 100), [](const Node& n) { return n.opacity() == 100; }},
        {"tintTo", act::tintTo(0.5, {10, 20, 30}),
         [](const Node& n) {
             return n.color() == Color3B{10, 20, 30};
         }},
        {"eased move",
         act::easeBounceInOut(act::sequence({act::moveBy(0.3, {50, 0}), act::moveBy(0.3, {-50, 0})})),
         [](const Node& n) { return n.position() == Vec2(10, 20); }},
        {"exponential shake",
         act::easeExponentialInOut(act::sequence({act::moveBy(0.2, {4, 4}), act::moveBy(0.2, {-4, -4})})),
         [](const Node& n) { return n.position() == Vec2(10, 20); }},
        {"spawn", act::spawn({act::moveTo(0.2, {1, 2}), act::scaleTo(0.6, 0.5)}),
         [](const Node& n) { return n.position() == Vec2(1, 2) && n.scale() == 0.5f; }},
    };
    for (const auto& c : cases) {
        // Each case has its own node on the shared stage. Nodes of earlier cases stay in the
        // scene, but their actions have ended and do not disturb the next one.
        auto node = Node::create();
        // Relative moves are checked against this start: (10, 20) plus (10, -5) gives (20, 15),
        // and the two there-and-back moves must return to (10, 20).
        node->setPosition(10, 20);
        s.scene->addChild(node);
        node->run(c.action);
        // At 30 fps this is about 0.83 s, longer than the longest cases of 0.6 s, so every action
        // should have ended and left the node.
        s.ticks(25);
        EXPECT_TRUE(c.check(*node)) << c.what;
        EXPECT_EQ(node->actionCount(), 0u) << c.what;
    }
}

TEST(Tweens, MoveIsHalfwayAtHalfTimeAndCubicEasingSlowsTheStart) {
    Stage s;
    auto linear = Node::create();
    auto eased = Node::create();
    s.scene->addChild(linear);
    s.scene->addChild(eased);
    linear->run(act::moveTo(1, {300, 0}));
    eased->run(act::easeCubicInOut(act::moveTo(1, {300, 0})));
    // At half time the eased curve crosses the straight one, so both nodes stand near 150 and this
    // point alone could not tell them apart.
    s.ticks(15);
    EXPECT_FLOAT_EQ(linear->position().x, 150);
    EXPECT_NEAR(eased->position().x, 150, 0.01);
    // A second stage starts its clock at zero for a look at the early part of the curve, where a
    // linear move would already be at 60 and the eased one is at 9.6.
    Stage t;
    auto early = Node::create();
    t.scene->addChild(early);
    early->run(act::easeCubicInOut(act::moveTo(1, {300, 0})));
    t.ticks(6);  // 0.2 s: cubic in-out gives 4 * 0.2^3 = 0.032
    EXPECT_NEAR(early->position().x, 300 * 0.032, 0.01);
}

// Taking on PercentageTarget beside Node is what makes this node usable by progressTo. A plain
// Node has no such interface.
struct Meter : Node, PercentageTarget {
    float value = 0;
    float percentage() const override { return value; }
    void setPercentage(float p) override { value = p; }
};

TEST(Tweens, ProgressToDrivesAPercentageNodeAndIgnoresOthers) {
    Stage s;
    auto meter = std::make_shared<Meter>();
    // A start other than zero shows that the tween begins at the current value: halfway from 20 to
    // 100 is 60, not 50.
    meter->value = 20;
    auto plain = Node::create();
    s.scene->addChild(meter);
    s.scene->addChild(plain);
    meter->run(act::progressTo(1, 100));
    // The action must also run on a node without a percentage and leave it alone, so nothing needs
    // to be read back from plain.
    plain->run(act::progressTo(1, 100));
    s.ticks(15);
    EXPECT_FLOAT_EQ(meter->value, 60);
    s.ticks(15);
    EXPECT_FLOAT_EQ(meter->value, 100);
}

TEST(Easing, CurvesStartAtZeroAndEndAtOneAndNamesResolve) {
    for (const char* name :
         {"linear",      "sineIn",    "sineOut",    "sineInOut",    "quadIn",   "quadOut",
          "quadInOut",   "cubicIn",   "cubicOut",   "cubicInOut",   "expoIn",   "expoOut",
          "expoInOut",   "backIn",    "backOut",    "backInOut",    "bounceIn", "bounceOut",
          "bounceInOut", "elasticIn", "elasticOut", "elasticInOut", "constant"}) {
        auto fn = ease::byName(name);
        // An unknown name gives null, so this stops the test before the calls below go through an
        // empty function.
        ASSERT_NE(fn, nullptr) << name;
        EXPECT_NEAR(fn(0), 0, 1e-9) << name;
        EXPECT_NEAR(fn(1), 1, 1e-9) << name;
    }
    EXPECT_EQ(ease::byName("wobble"), nullptr);
    EXPECT_NEAR(ease::bounceInOut(0.5), 0.5, 1e-9);
    // Values between the ends may pass 1, so code that uses a curve cannot take its result to lie
    // between 0 and 1.
    EXPECT_GT(ease::backOut(0.5), 1.0) << "back overshoots";
}

}  // namespace
}  // namespace bc
