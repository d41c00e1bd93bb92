// Touch claiming, swallowing and priority; listener changes during a dispatch; keys and accelerometer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support.h"
#include "engine/EventDispatcher.h"
#include "engine/Layer.h"

namespace bc {
namespace {

using testing::Marker;
using testing::Stage;

/// A one-at-a-time listener that records "<name>:<phase><id>" into a shared log.
std::shared_ptr<TouchListener> recorder(std::vector<std::string>& log, const std::string& name, bool claim,
                                        bool swallow) {
    auto l = TouchListener::create();
    l->swallowTouches = swallow;
    // Name and claim are copied, while the log is held by reference and must outlive the listener.
    l->onBegan = [&log, name, claim](const Touch& t) {
        log.push_back(name + ":b" + std::to_string(t.id));
        // This answer decides whether the later move, end or cancel of the same touch come to this
        // listener.
        return claim;
    };
    l->onMoved = [&log, name](const Touch& t) { log.push_back(name + ":m" + std::to_string(t.id)); };
    l->onEnded = [&log, name](const Touch& t) { log.push_back(name + ":e" + std::to_string(t.id)); };
    l->onCancelled = [&log, name](const Touch& t) { log.push_back(name + ":c" + std::to_string(t.id)); };
    return l;
}

using Log = std::vector<std::string>;

TEST(TouchClaim, ClaimSwallowAndPassThrough) {
    struct Case {
        const char* what;
        bool upperClaims, upperSwallows;
        Log want;
    };
    const Case cases[] = {
        {"claimed and swallowed: lower listeners never see it", true, true, {"up:b0", "up:m0", "up:e0"}},
        {"claimed, not swallowed: both follow the touch",
         true,
         false,
         {"up:b0", "low:b0", "up:m0", "low:m0", "up:e0", "low:e0"}},
        {"unclaimed: the upper one gets no move or end even when swallowing",
         false,
         true,
         {"up:b0", "low:b0", "low:m0", "low:e0"}},
    };
    for (const auto& c : cases) {
        Stage s;
        Log log;
        // A lower number is offered the touch first, so "up" at -1 comes before "low" at 1. The
        // lower listener claims whatever reaches it, which makes a swallowed touch show as
        // silence.
        s.director.events().addFixedListener(recorder(log, "up", c.upperClaims, c.upperSwallows), -1);
        s.director.events().addFixedListener(recorder(log, "low", true, false), 1);
        s.director.events().touchBegan(0, {1, 1});
        s.director.events().touchMoved(0, {2, 2});
        s.director.events().touchEnded(0, {2, 2});
        EXPECT_EQ(log, c.want) << c.what;
    }
}

TEST(TouchClaim, OneTouchAtATimePerListenerAndMultiTouchGetsWhatIsNotSwallowed) {
    Stage s;
    Log log;
    auto& ev = s.director.events();
    auto single = recorder(log, "one", true, false);
    ev.addFixedListener(single, 1);
    auto multi = MultiTouchListener::create();
    multi->onBegan = [&](const std::vector<Touch>& ts) { log.push_back("all:b" + std::to_string(ts[0].id)); };
    multi->onEnded = [&](const std::vector<Touch>& ts) { log.push_back("all:e" + std::to_string(ts[0].id)); };
    // Touches go through all one-at-a-time listeners before the multi-touch ones, whatever the
    // numbers say, so "one" leads "all" in the log for each touch it takes.
    ev.addFixedListener(multi, -5);  // lower priority value, yet one-at-a-time listeners go first
    ev.touchBegan(0, {1, 1});
    ev.touchBegan(1, {5, 5});  // the single listener holds touch 0: not offered touch 1
    ev.touchEnded(1, {5, 5});
    ev.touchEnded(0, {1, 1});
    ev.touchBegan(2, {3, 3});  // free again
    EXPECT_EQ(log, (Log{"one:b0", "all:b0", "all:b1", "all:e1", "one:e0", "all:e0", "one:b2", "all:b2"}));
    // The claim on touch 0 ended with that finger, which freed the listener. It now holds touch 2,
    // whose end has not been sent.
    EXPECT_EQ(single->claimedTouch(), 2);

    Log swallowed;
    Stage t;
    // Swallowing cuts off the multi-touch listener as well, for the beginning and for the moves
    // that follow.
    t.director.events().addFixedListener(recorder(swallowed, "one", true, true), 1);
    auto all = MultiTouchListener::create();
    all->onBegan = [&](const std::vector<Touch>&) { swallowed.push_back("all:b"); };
    all->onMoved = [&](const std::vector<Touch>&) { swallowed.push_back("all:m"); };
    t.director.events().addFixedListener(all, 2);
    t.director.events().touchBegan(0, {1, 1});
    t.director.events().touchMoved(0, {1, 2});
    EXPECT_EQ(swallowed, (Log{"one:b0", "one:m0"}));
}

TEST(TouchClaim, TouchCarriesPreviousAndStartLocations) {
    Stage s;
    std::vector<Touch> seen;
    auto l = TouchListener::create();
    l->onBegan = [&](const Touch& t) {
        seen.push_back(t);
        return true;
    };
    l->onMoved = [&](const Touch& t) { seen.push_back(t); };
    s.director.events().addFixedListener(l, 1);
    // The id is an arbitrary label, not an index: 7 works although no other finger is down.
    s.director.events().touchBegan(7, {10, 20});
    s.director.events().touchMoved(7, {15, 25});
    s.director.events().touchMoved(7, {30, 40});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].id, 7);
    EXPECT_EQ(seen[2].location, Vec2(30, 40));
    // The previous location is that of the event just before, (15, 25), while the start stays at
    // (10, 20) through any number of moves.
    EXPECT_EQ(seen[2].previousLocation, Vec2(15, 25));
    EXPECT_EQ(seen[2].startLocation, Vec2(10, 20));
}

TEST(TouchClaim, TwoFingersHeldByTwoListenersAtOnce) {
    // A menu over a screen: the menu holds the first finger (swallowing); the second finger, down
    // meanwhile, passes the busy menu and goes to the screen. Each follows only its own finger.
    Stage s;
    Log log;
    auto& ev = s.director.events();
    ev.addFixedListener(recorder(log, "menu", true, true), 1);
    ev.addFixedListener(recorder(log, "screen", true, true), 2);
    ev.touchBegan(0, {1, 1});
    ev.touchBegan(1, {5, 5});
    // The fingers now move and lift interleaved, which shows that each claim is kept by touch id
    // and not by which finger was last active.
    ev.touchMoved(1, {6, 6});
    ev.touchMoved(0, {2, 2});
    ev.touchEnded(0, {2, 2});
    ev.touchEnded(1, {6, 6});
    EXPECT_EQ(log, (Log{"menu:b0", "screen:b1", "screen:m1", "menu:m0", "menu:e0", "screen:e1"}));
}

TEST(ListenerChanges, RemovedMidGestureGetsNothingMoreAndFreesTheTouch) {
    Stage s;
    Log log;
    auto& ev = s.director.events();
    // Neither listener swallows, so b would get the move and the end too if it were not removed.
    auto a = recorder(log, "a", true, false);
    auto b = recorder(log, "b", true, false);
    ev.addFixedListener(a, 1);
    ev.addFixedListener(b, 2);
    // a's move handler removes b while the same move is being delivered.
    a->onMoved = [&](const Touch&) {
        log.push_back("a:m");
        ev.removeListener(b.get());
    };
    ev.touchBegan(0, {1, 1});
    ev.touchMoved(0, {2, 2});
    ev.touchEnded(0, {2, 2});
    // b is missing even from the move during which it was removed, so the delivery checks that a
    // listener is still registered before it calls it.
    EXPECT_EQ(log, (Log{"a:b0", "b:b0", "a:m", "a:e0"}));
    EXPECT_FALSE(b->isRegistered());
    // The value -1 means that no touch is held. The removal clears the claim, so the listener is
    // free if it is registered again.
    EXPECT_EQ(b->claimedTouch(), -1);
}

TEST(ListenerChanges, AddedDuringADispatchStartsWithTheNextEvent) {
    Stage s;
    Log log;
    auto& ev = s.director.events();
    auto late = recorder(log, "late", true, false);
    auto first = TouchListener::create();
    // This handler runs for touch 1 as well and adds late a second time, yet late hears that touch
    // only once.
    first->onBegan = [&](const Touch&) {
        ev.addFixedListener(late, 5);
        return false;
    };
    ev.addFixedListener(first, 1);
    ev.touchBegan(0, {1, 1});
    // Ending touch 0 brings nothing to late either, because a listener hears the end only of a
    // touch it claimed.
    ev.touchEnded(0, {1, 1});
    EXPECT_TRUE(log.empty());
    ev.touchBegan(1, {1, 1});
    EXPECT_EQ(log, Log{"late:b1"});
}

TEST(ListenerChanges, RemoveAllEventListenersDuringAHandlerStopsTheRest) {
    Stage s;
    Log log;
    auto& ev = s.director.events();
    auto a = TouchListener::create();
    a->onBegan = [&](const Touch&) {
        log.push_back("a");
        // The handler removes its own listener too while it is running, so the dispatcher has to
        // cope with an emptied list when it returns.
        ev.removeAllEventListeners();
        return false;
    };
    ev.addFixedListener(a, 1);
    ev.addFixedListener(recorder(log, "b", true, false), 2);
    auto keys = KeyListener::create();
    keys->onPressed = [&](KeyCode) { log.push_back("key"); };
    ev.addFixedListener(keys, 1);
    ev.touchBegan(0, {1, 1});
    // The key listener is gone as well, so the removal covers listeners of other kinds than the
    // one being dispatched.
    ev.keyPressed(KeyCode::Back);
    EXPECT_EQ(log, Log{"a"});
    EXPECT_EQ(ev.listenerCount(), 0u);
}

// Node priority: front-most drawn first, from the last frame's draw order.
TEST(NodePriority, FrontMostDrawnNodeIsOfferedFirstIncludingGlobalZ) {
    Stage s;
    Log log;
    auto back = Marker::make(1), front = Marker::make(2), lifted = Marker::make(3), under = Marker::make(4);
    s.scene->addChild(back, 0);
    s.scene->addChild(front, 5);
    s.scene->addChild(lifted, 1);
    front->addChild(under, -1);   // drawn before its parent, so behind it
    lifted->setGlobalZOrder(10);  // lower local z, but drawn above everything
    auto& ev = s.director.events();
    // None of the four claims or swallows, so the touch falls through them all and the log shows
    // the full order.
    for (auto [node, name] :
         {std::pair{back, "back"}, {front, "front"}, {lifted, "lifted"}, {under, "under"}})
        ev.addNodeListener(recorder(log, name, false, false), node.get());
    // The order comes from a drawn frame, so without this tick the new nodes would have no place
    // in it.
    s.ticks(1);
    ev.touchBegan(0, {1, 1});
    // Drawing goes back, under, front, lifted, and touches are offered in reverse. The global z of
    // 10 outweighs the local z of 1, and under comes just behind its parent because of its
    // negative z.
    EXPECT_EQ(log, (Log{"lifted:b0", "front:b0", "under:b0", "back:b0"}));
}

TEST(NodePriority, HiddenAndRemovedNodesGetNothing) {
    Stage s;
    Log log;
    auto shown = Marker::make(1), hidden = Marker::make(2), inHiddenParent = Marker::make(3),
         removed = Marker::make(4);
    auto parent = Node::create();
    // Only the parent is hidden. Its child still counts as visible itself, so the check has to
    // look at the ancestors too.
    parent->setVisible(false);
    parent->addChild(inHiddenParent);
    s.scene->addChild(shown);
    s.scene->addChild(hidden);
    s.scene->addChild(parent);
    s.scene->addChild(removed);
    hidden->setVisible(false);
    auto& ev = s.director.events();
    ev.addNodeListener(recorder(log, "shown", false, false), shown.get());
    ev.addNodeListener(recorder(log, "hidden", false, false), hidden.get());
    ev.addNodeListener(recorder(log, "inHiddenParent", false, false), inHiddenParent.get());
    ev.addNodeListener(recorder(log, "removed", false, false), removed.get());
    // The frame is drawn while the fourth node is still in the scene. It is therefore part of the
    // last draw order, and its removal alone must keep the touch away from it.
    s.ticks(1);
    removed->removeFromParent();
    ev.touchBegan(0, {1, 1});
    EXPECT_EQ(log, Log{"shown:b0"});
    // Hidden nodes keep their listeners, which go quiet but stay registered. Only the removed
    // node's listener is dropped, which leaves three of four.
    EXPECT_EQ(ev.listenerCount(), 3u) << "the removed node's listener went with its clean-up";
}

TEST(NodePriority, LayerTouchHandlersAreBoundThroughItsListener) {
    struct Pad : Layer {
        Log* log = nullptr;
        // Returning true claims the touch, and without that the end handler below would not be
        // called.
        bool onTouchBegan(const Touch&) override {
            log->push_back("began");
            return true;
        }
        void onTouchEnded(const Touch&) override { log->push_back("ended"); }
    };
    Stage s;
    Log log;
    auto pad = std::make_shared<Pad>();
    pad->log = &log;
    s.scene->addChild(pad);
    // Overriding the handlers is not enough: the layer hears touches only once it has been told to
    // listen.
    pad->listenForTouches(true);
    s.ticks(1);
    s.director.events().touchBegan(0, {5, 5});
    s.director.events().touchEnded(0, {5, 5});
    EXPECT_EQ(log, (Log{"began", "ended"}));
}

TEST(KeysAndAccelerometer, BackKeyAndTheAccelerometerSwitch) {
    Stage s;
    auto& ev = s.director.events();
    std::vector<KeyCode> keys;
    auto kl = KeyListener::create();
    kl->onReleased = [&](KeyCode k) { keys.push_back(k); };
    ev.addFixedListener(kl, 1);
    // A release reaches the listener even though no press was sent before it.
    ev.keyReleased(KeyCode::Back);
    EXPECT_EQ(keys, std::vector<KeyCode>{KeyCode::Back});

    int readings = 0;
    ev.addFixedListener(AccelerometerListener::create([&](const Acceleration&) { ++readings; }), 1);
    ev.acceleration({0, 0, -1, 0});
    EXPECT_EQ(readings, 0) << "accelerometer is off by default";
    ev.setAccelerometerEnabled(true);
    ev.acceleration({0, 0, -1, 0});
    // The count is 1 and not 2, so the reading sent while the switch was off was dropped, not held
    // back for later.
    EXPECT_EQ(readings, 1);
}

TEST(TouchCancel, CancelAllTouchesReachesTheClaimers) {
    Stage s;
    Log log;
    s.director.events().addFixedListener(recorder(log, "a", true, false), 1);
    s.director.events().touchBegan(3, {1, 1});
    // The claimer is told through its cancel handler, not its end handler, so it can undo a
    // gesture without acting on it.
    s.director.events().cancelAllTouches();
    s.director.events().touchMoved(3, {2, 2});  // gone: ignored
    EXPECT_EQ(log, (Log{"a:b3", "a:c3"}));
    // The dispatcher forgets the cancelled touch altogether, which is why the move with the same
    // id finds nobody to go to.
    EXPECT_EQ(s.director.events().activeTouchCount(), 0u);
}

}  // namespace
}  // namespace bc
