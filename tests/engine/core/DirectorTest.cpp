// Director: scene switching and its hook order, the fade, draw ranks, deferred release, the clock, exact fit.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Support.h"
#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Steps.h"

namespace bc {
namespace {

using Log = std::vector<std::string>;

/// A scene whose lifecycle hooks write "<name>.<hook>@<frame>" into a shared log.
struct Traced : Scene {
    // Not owned: the log and the director must both outlive the scene, since onExit can run as
    // late as the director's teardown and uses both.
    Log* log;
    std::string tag;
    Director* dir;
    Traced(Log* l, std::string t, Director* d) : log(l), tag(std::move(t)), dir(d) {}
    std::string at(const char* hook) const {
        // The number is the count of frames finished when the hook runs, so a hook early in the
        // first tick still reads @0.
        return tag + "." + hook + "@" + std::to_string(dir->frameCount());
    }
    // Entering is logged after the base class has done its part and leaving before it, so both
    // entries are written while the scene counts as entered.
    void onEnter() override {
        Scene::onEnter();
        log->push_back(at("enter"));
    }
    void onEntryTransitionFinished() override {
        Scene::onEntryTransitionFinished();
        log->push_back(at("finished"));
    }
    void onExit() override {
        log->push_back(at("exit"));
        Scene::onExit();
    }
};

TEST(SceneSwitch, FadeHookOrderAndLength) {
    Log log;  // outlives the director, whose teardown runs the running scene's exit hook
    Director d;
    d.setAnimationInterval(1.0 / 30);
    d.runWithScene(std::make_shared<Traced>(&log, "A", &d));
    d.tick();
    auto b = std::make_shared<Traced>(&log, "B", &d);
    d.replaceScene(b, 0.5);
    EXPECT_EQ(d.runningScene()->typeName(), std::string("Scene"));
    // Five ticks more than the fade's 15 (0.5 s at 30 frames a second), so a hook that came late
    // or twice would show in the log.
    for (int i = 0; i < 20; ++i) d.tick();
    // The fade starts with the next tick (before frame 2 is counted) and lasts 15 frames: 2 to 16.
    EXPECT_EQ(log, (Log{"A.enter@0", "A.finished@0", "B.enter@1", "A.exit@16", "B.finished@16"}));
    EXPECT_EQ(d.runningScene(), b.get());
    EXPECT_FALSE(d.isInTransition());
}

TEST(SceneSwitch, InstantReplaceExitsTheOldSceneBeforeTheNewEnters) {
    Log log;
    Director d;
    d.runWithScene(std::make_shared<Traced>(&log, "A", &d));
    // A length of 0 means no fade. The scenes do not overlap: A has left before B enters, where a
    // fade keeps both entered until its end.
    d.replaceScene(std::make_shared<Traced>(&log, "B", &d), 0);
    d.tick();
    EXPECT_EQ(log, (Log{"A.enter@0", "A.finished@0", "A.exit@0", "B.enter@0", "B.finished@0"}));
}

TEST(SceneSwitch, FadeDrawsOldThenNewUnderABlackVeil) {
    Director d;
    // Steps of 0.1 s make the fade of 1 s exactly ten ticks, so frames[i] is (i + 1) / 10 of the
    // way.
    d.setAnimationInterval(0.1);
    auto a = Scene::create();
    a->addChild(testing::Marker::make(1));
    auto b = Scene::create();
    b->addChild(testing::Marker::make(2));
    d.runWithScene(a);
    d.replaceScene(b, 1.0);
    std::vector<std::pair<int, int>> frames;  // (scene marker drawn, veil alpha)
    for (int i = 0; i < 9; ++i) {
        d.tick();
        const auto& cmds = d.drawList().commands();
        // With fewer than two commands the first and the last would be the same one, and the veil
        // could not be told from the scene.
        ASSERT_GE(cmds.size(), 2u);
        // The first command belongs to the scene, whose marker carries its id in the red channel;
        // the last is the veil drawn over it.
        frames.emplace_back(cmds.front().vertices[0].r, cmds.back().vertices[0].a);
    }
    // The veil's alpha rises to 255 at the middle and falls again: 0.1 * 2 * 255 = 51, 0.4 * 2 *
    // 255 = 204, and at 0.9 of the way (1 - 0.9) * 2 * 255 = 51.
    EXPECT_EQ(frames[0], std::make_pair(1, 51));  // 0.1 of the way: old scene, darkening
    EXPECT_EQ(frames[3], std::make_pair(1, 204));
    EXPECT_EQ(frames[4], std::make_pair(2, 255));  // halfway: black, new scene behind
    EXPECT_EQ(frames[8], std::make_pair(2, 51));
    // The tenth tick completes the fade and already draws without the veil.
    d.tick();
    EXPECT_EQ(d.drawList().commands().size(), 1u) << "after the fade only the new scene draws";
}

// A tick that records only draw ranks gives every node the rank a whole draw list gives it (children
// either side of their parent by z, global z carried down, hidden subtrees unranked, during a fade
// the scene on show), and the list asked for afterwards holds the frame's commands.
TEST(DrawRanks, RanksOnlyTicksRankNodesAsDrawnTicksDo) {
    // What one tick leaves behind: for each node whether it was ranked, its global z and its place
    // in the order, then the marker ids in the order drawn.
    struct Ranks {
        std::vector<std::tuple<bool, float, uint64_t>> ranks;
        std::vector<int> drawn;
    };
    // Plays the same twelve ticks on a new director each time; only the draw-list setting differs,
    // so any difference in the results comes from it.
    auto run = [](bool everyTick) {
        Director d;
        d.setAnimationInterval(0.1);
        d.setDrawListEveryTick(everyTick);
        // Holds the nodes in order of their ids, so entry i means the same node in both runs, and
        // keeps the first scene's nodes alive after the switch.
        std::vector<std::shared_ptr<Node>> nodes;
        auto make = [&](uint8_t id) {
            nodes.push_back(testing::Marker::make(id));
            return nodes.back();
        };
        auto a = Scene::create();
        auto back = make(1), front = make(2), behind = make(3), hidden = make(4), underHidden = make(5);
        a->addChild(back, 0);
        a->addChild(front, 2);
        front->addChild(behind, -1);
        // Has to carry down to the child as well: node 3 is drawn just before its parent, and
        // without the inherited 5 it would sort elsewhere.
        front->setGlobalZOrder(5);
        a->addChild(hidden, 1);
        hidden->addChild(underHidden);
        hidden->setVisible(false);
        auto b = Scene::create();
        b->addChild(make(6));
        d.runWithScene(a);
        std::vector<Ranks> frames;
        for (int i = 0; i < 12; ++i) {
            // The fade of 0.6 s takes six ticks of 0.1 s, so the twelve ticks cover the first
            // scene alone, the fade, and the second scene alone.
            if (i == 3) d.replaceScene(b, 0.6);
            d.tick();
            Ranks f;
            for (const auto& n : nodes) {
                // Both start at 0, so an unranked node gives the same entry in both runs.
                float z = 0;
                uint64_t order = 0;
                // Read before drawList() is called below, so these are the ranks the tick itself
                // left and not ones that building the list might set.
                const bool ranked = n->drawRank(d.visitStamp(), &z, &order);
                f.ranks.emplace_back(ranked, z, order);
            }
            f.drawn = testing::drawOrder(d.drawList());
            frames.push_back(f);
        }
        return frames;
    };
    const auto drawn = run(true), ranked = run(false);
    ASSERT_EQ(drawn.size(), ranked.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(ranked[i].ranks, drawn[i].ranks) << "tick " << i;
        EXPECT_EQ(ranked[i].drawn, drawn[i].drawn) << "tick " << i;
    }
    // Node 3 has z -1 under node 2 and so comes before it; 4 is hidden and takes its child 5 with
    // it.
    EXPECT_EQ(drawn[0].drawn, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(drawn[11].drawn, (std::vector<int>{6}));
}

TEST(SceneSwitch, NoTouchOrKeyReachesEitherSceneDuringTheFade) {
    Director d;
    d.setAnimationInterval(1.0 / 30);
    auto a = Scene::create();
    auto b = Scene::create();
    auto aLayer = Layer::create();
    auto bLayer = Layer::create();
    a->addChild(aLayer);
    b->addChild(bLayer);
    d.runWithScene(a);
    Log log;
    // Puts a touch and a key listener on a layer, each writing the layer's name to the log. The
    // name is captured by value because the callbacks outlive this call.
    auto listen = [&](Node* node, const std::string& name) {
        auto l = TouchListener::create();
        l->onBegan = [&log, name](const Touch&) {
            log.push_back(name + ":b");
            // Claims the touch, so its end would be reported too if it were let through.
            return true;
        };
        l->onEnded = [&log, name](const Touch&) { log.push_back(name + ":e"); };
        d.events().addNodeListener(l, node);
        auto k = KeyListener::create();
        k->onPressed = [&log, name](KeyCode) { log.push_back(name + ":key"); };
        d.events().addNodeListener(k, node);
    };
    listen(aLayer.get(), "A");
    listen(bLayer.get(), "B");
    d.tick();
    d.events().touchBegan(0, {5, 5});  // down on the old scene before the switch
    // Touch 0 is still down on the old scene here. Its release comes during the fade and must not
    // reach the scene, so "A:e" is absent from the expected log.
    d.replaceScene(b, 0.5);
    d.tick();
    d.events().touchEnded(0, {5, 5});
    d.events().touchBegan(1, {5, 5});
    d.events().keyPressed(KeyCode::Back);
    // Together with the tick above this makes 16, one more than the 15 the fade lasts, so the new
    // scene is on its own afterwards.
    for (int i = 0; i < 15; ++i) d.tick();
    d.events().touchEnded(1, {5, 5});  // began during the fade: ignored
    // A new touch after the fade shows that input is open again, so the silence before it came
    // from the fade and not from a broken listener.
    d.events().touchBegan(2, {5, 5});
    EXPECT_EQ(log, (Log{"A:b", "B:b"}));
}

/// A layer whose touch handler replaces the scene and then keeps using its own members.
struct Leaver : Layer {
    std::shared_ptr<Scene> next;
    int* afterwards = nullptr;
    std::string label = "still here";
    bool onTouchBegan(const Touch&) override {
        // The director is asked for while the layer is still in the tree. After both calls the
        // scene is on its way out and the layer has no parent, so only the engine's deferred
        // release keeps this object alive for the line that follows.
        director()->replaceScene(next, 0);
        removeFromParent();
        *afterwards = static_cast<int>(label.size());  // member access after removal and replacement
        return true;
    }
};

TEST(DeferredRelease, AHandlerThatReplacesTheSceneRunsToItsEnd) {
    Director d;
    auto first = Scene::create();
    auto leaver = std::make_shared<Leaver>();
    int afterwards = 0;
    leaver->afterwards = &afterwards;
    leaver->next = Scene::create();
    first->addChild(leaver);
    d.runWithScene(first);
    // Switched on only once the scene is running and the layer belongs to a director.
    leaver->listenForTouches(true);
    std::weak_ptr<Node> watchLayer = leaver, watchScene = first;
    // The test gives up its own owning pointers; from here on the weak ones show how long the
    // engine keeps the layer and the scene.
    leaver.reset();
    first.reset();
    d.tick();
    d.events().touchBegan(0, {1, 1});
    // 10 is the length of "still here", read from the member after the layer had been removed.
    EXPECT_EQ(afterwards, 10);
    EXPECT_FALSE(watchLayer.expired()) << "kept until the end of the frame";
    // The touch came between two ticks, so the end of this tick is the first point at which the
    // removed nodes may go.
    d.tick();
    EXPECT_TRUE(watchLayer.expired());
    EXPECT_TRUE(watchScene.expired());
}

TEST(DeferredRelease, NodesRemovedByAnActionLiveToTheEndOfTheFrame) {
    Director d;
    auto scene = Scene::create();
    d.runWithScene(scene);
    auto victim = Node::create();
    scene->addChild(victim);
    std::weak_ptr<Node> watch = victim;
    bool aliveAtFrameEnd = false;
    d.addFrameEndHook([&] {
        // Looks only at the first frame, in which the action ran. It shows that the hooks come
        // after the frame is counted and before the removed nodes are released.
        if (d.frameCount() == 1) aliveAtFrameEnd = !watch.expired();
    });
    // The action captures a plain pointer, since an owning one would keep the node alive and the
    // last check would fail.
    Node* raw = victim.get();
    victim.reset();
    scene->run(act::call([raw] { raw->removeFromParent(); }));
    d.tick();
    EXPECT_TRUE(aliveAtFrameEnd);
    EXPECT_TRUE(watch.expired());
}

TEST(Clock, PauseStopsTheFrameAndHooksRunAfterTheStep) {
    Director d;
    d.setAnimationInterval(1.0 / 30);
    auto scene = Scene::create();
    d.runWithScene(scene);
    Log order;
    // An instant action repeated for ever must run once a tick: more runs would add entries to the
    // log, and a loop without a pause would hang the tick.
    scene->run(act::repeatForever(act::call([&] { order.push_back("action"); })));
    int hook = d.addFrameEndHook([&] { order.push_back("hook"); });
    d.tick();
    d.pause();
    d.tick();
    d.tick();
    // The two ticks made while paused count no frame and run neither the action nor the hook.
    EXPECT_EQ(d.frameCount(), 1u);
    d.resume();
    d.removeFrameEndHook(hook);
    d.tick();
    // The hook's number was used to remove it before the last tick, so that tick adds only the
    // action.
    EXPECT_EQ(order, (Log{"action", "hook", "action"}));
    // Two frames of 1/30 s; the paused ticks add no time.
    EXPECT_NEAR(d.time(), 2.0 / 30, 1e-12);
    // Only asks for the end: the director object stays usable, and whoever drives it has to look
    // at the request.
    d.end();
    EXPECT_TRUE(d.isEndRequested());
}

TEST(Clock, CurrentFollowsTheDirectorBeingStepped) {
    // Held by pointer so that it can be destroyed before the second director, which the scope's
    // own order would not allow.
    auto first = std::make_unique<Director>();
    Director second;
    // The director made last is the current one until another is stepped.
    EXPECT_EQ(Director::current(), &second);
    first->tick();
    EXPECT_EQ(Director::current(), first.get());
    first.reset();
    EXPECT_EQ(Director::current(), &second) << "the survivor takes over";
    { Director third; }
    // A director that came and went without a tick hands the place back as well.
    EXPECT_EQ(Director::current(), &second);
}

TEST(ExactFit, WindowPixelsMapToDesignPoints) {
    struct Case {
        int w, h;
        Vec2 pixel, design;
    };
    // Each axis scales on its own and y is flipped: x = px * 960 / w, y = 640 - py * 640 / h. In
    // the square window 200 * 960 / 800 = 240 and 640 - 600 * 640 / 800 = 160.
    const Case cases[] = {
        {960, 640, {0, 0}, {0, 640}},  // top-left pixel is the design's top left
        {960, 640, {480, 320}, {480, 320}},
        {1920, 1280, {1920, 1280}, {960, 0}},  // 3:2, twice the size
        {1280, 720, {640, 360}, {480, 320}},   // 16:9: centre to centre, no borders
        {1280, 720, {1280, 0}, {960, 640}},
        {800, 800, {200, 600}, {240, 160}},  // square: x and y stretch differently
    };
    for (const auto& c : cases) {
        Director d;
        d.setDesignResolution(960, 640);
        d.setWindowSize(c.w, c.h);
        Vec2 got = d.windowToDesign(c.pixel);
        EXPECT_NEAR(got.x, c.design.x, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(got.y, c.design.y, 1e-3) << c.w << "x" << c.h;
        // The way back must undo the stretch and the flip; the tolerance is for float rounding.
        Vec2 back = d.designToWindow(got);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-3);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-3);
        // Whatever the window's shape, the visible area stays the whole design area, so layouts
        // need not know the window.
        EXPECT_EQ(d.visibleSize(), Size(960, 640));
        EXPECT_EQ(d.visibleOrigin(), Vec2(0, 0));
    }
}

TEST(View, CreatorDecidesAndNameIsKept) {
    Director d;
    // With no creator set, making a view succeeds, which lets a run without a window go on.
    EXPECT_TRUE(d.createView("headless"));
    EXPECT_TRUE(d.hasView());
    std::string asked;
    d.setViewCreator([&](const std::string& name) {
        asked = name;
        return false;
    });
    EXPECT_FALSE(d.createView("Bright Chores"));
    EXPECT_EQ(asked, "Bright Chores");
    // A refusal also clears the view that the first call had set up.
    EXPECT_FALSE(d.hasView());
    int cleared = 0;
    // Allowed before a clearer is set; it then has nothing to call, and the count stays 0.
    d.removeAllTextures();
    d.setTextureCacheClearer([&] { ++cleared; });
    d.removeAllTextures();
    EXPECT_EQ(cleared, 1);
}

TEST(RandomSource, SameSeedSameNumbersAndBoundsHold) {
    Random a(7), b(7), c(8);
    // One differing number in a hundred is enough, since two seeds may agree on a single draw by
    // chance.
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.next();
        EXPECT_EQ(x, b.next());
        differs |= x != c.next();
    }
    EXPECT_TRUE(differs);
    // 5000 draws over 11 values give about 454 each, so the floor of 300 leaves wide room. The
    // seed is fixed, so every run sees the same counts.
    int seen[11] = {};
    for (int i = 0; i < 5000; ++i) {
        uint32_t v = a.below(11);
        // Stops the test here, because v is the index into seen on the next line.
        ASSERT_LT(v, 11u);
        ++seen[v];
        // Both ends of range() may come up, while below() excludes its bound and unit() excludes
        // 1.
        int r = a.range(-2, 2);
        ASSERT_GE(r, -2);
        ASSERT_LE(r, 2);
        double u = a.unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
    for (int n : seen) EXPECT_GT(n, 300) << "every residue of 11 comes up";
}

}  // namespace
}  // namespace bc
