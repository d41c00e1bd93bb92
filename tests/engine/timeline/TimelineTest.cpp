// Timelines: frames applied by gotoFrameAndPause and by playing, once and looped, at several frame
// rates, on embedded files, two at a time on one node, and what happens when things are missing.
#include "engine/Timeline.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "SceneFixture.h"
#include "engine/Director.h"
#include "engine/TimelineRecorder.h"

namespace bc {
namespace {

using test::SceneFixture;

// "box" moves linearly, scales with quadIn, fades in at once at frame 10 (constant ease), shows from
// frame 5 and spins only inside "spin"; "box/dot" is tinted between frames 2 and 4.
std::string animFile(float fps = 30) {
    // The rate is spliced in as a JSON number, 30 becoming 30.000000. The cases below depend on
    // these ranges and keys, so changing one here means recomputing their expected frames and
    // values.
    return R"({
  "root": { "name": "root", "children": [
    { "name": "box", "rotation": 7, "children": [ { "name": "dot", "color": [10, 20, 30] } ] } ] },
  "timeline": { "fps": )" +
           std::to_string(fps) + R"(, "duration": 20,
    "animations": { "in": [0, 10], "spin": [11, 20], "still": [5, 5] },
    "tracks": [
      { "node": "box", "property": "position",
        "keys": [ { "frame": 0, "value": [0, 0] }, { "frame": 10, "value": [100, 50] } ] },
      { "node": "box", "property": "scale",
        "keys": [ { "frame": 0, "value": [0, 0], "ease": "quadIn" }, { "frame": 10, "value": 2 } ] },
      { "node": "box/dot", "property": "opacity",
        "keys": [ { "frame": 0, "value": 0, "ease": "constant" }, { "frame": 10, "value": 255 } ] },
      { "node": "box", "property": "visible",
        "keys": [ { "frame": 0, "value": false }, { "frame": 5, "value": true } ] },
      { "node": "box", "property": "rotation",
        "keys": [ { "frame": 11, "value": 0 }, { "frame": 20, "value": 90 } ] },
      { "node": "box/dot", "property": "color",
        "keys": [ { "frame": 2, "value": [0, 0, 0] }, { "frame": 4, "value": [255, 255, 255] } ] }
    ] } })";
}

// What the tracks can change, gathered from both nodes. The frame table and state() fill it by
// position, so the order of the fields must match in all three places.
struct BoxState {
    Vec2 position;
    float scale;
    uint8_t dotOpacity;
    bool visible;
    float rotation;
    Color3B dotColor;
};

class TimelineTest : public SceneFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first because it creates the folder that write() puts the file in.
        SceneFixture::SetUp();
        write("Anim.csb", animFile());
    }

    // A fresh tree from `file` on the running scene, with a timeline of the same file run on it.
    std::shared_ptr<Timeline> load(const std::string& file = "Anim.csb") {
        // The scene becomes the owner of the tree and root_ merely points into it. The timeline is
        // read separately and has no node until runOn binds it.
        root_ = show(reader_.readNode(file));
        auto timeline = reader_.readTimeline(file);
        timeline->runOn(root_);
        return timeline;
    }
    Node* box() const { return root_->getChildByName("box"); }
    // The path starts below the root, so the root's own name is not part of it.
    Node* dot() const { return root_->findByPath("box/dot"); }
    BoxState state() const {
        return {box()->position(),  box()->scaleX(),   dot()->opacity(),
                box()->isVisible(), box()->rotation(), dot()->color()};
    }

    // Not owned: it dangles once the tree has been removed from the scene and released.
    Node* root_ = nullptr;
};

struct FrameCase {
    int frame;
    BoxState expected;
};

/// How the test runner names a case.
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << "frame " << c.frame;
}

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class GotoFrame : public TimelineTest, public ::testing::WithParamInterface<FrameCase> {};

// Jumping to a frame applies all tracks that have begun by then, whatever animation range they
// belong to. At frame 3 the position is 3/10 of (100, 50), and the colour is halfway between its
// keys, 127.5 rounded to 128. At frame 15 the rotation is 4/9 of 90, which is 40.
TEST_P(GotoFrame, AppliesEveryTrackAtThatFrame) {
    auto timeline = load();
    timeline->gotoFrameAndPause(GetParam().frame);
    const BoxState want = GetParam().expected;
    const BoxState got = state();
    EXPECT_FLOAT_EQ(got.position.x, want.position.x);
    EXPECT_FLOAT_EQ(got.position.y, want.position.y);
    EXPECT_FLOAT_EQ(got.scale, want.scale);
    EXPECT_EQ(got.dotOpacity, want.dotOpacity);
    EXPECT_EQ(got.visible, want.visible);
    EXPECT_FLOAT_EQ(got.rotation, want.rotation);
    EXPECT_EQ(got.dotColor, want.dotColor);
    EXPECT_FALSE(timeline->isPlaying());
    // The frame is reported as asked for, even past the duration of 20: at frame 40 the tracks
    // hold their last values and the current frame is still 40.
    EXPECT_EQ(timeline->currentFrame(), GetParam().frame);
}

// Rotation 7 and colour (10, 20, 30) are the file's own values: a track leaves its node alone before
// its first key. Scale follows quadIn: 2 * 0.5^2 at frame 5.
INSTANTIATE_TEST_SUITE_P(Frames, GotoFrame,
                         ::testing::Values(FrameCase{0, {{0, 0}, 0, 0, false, 7, {10, 20, 30}}},
                                           FrameCase{3, {{30, 15}, 0.18f, 0, false, 7, {128, 128, 128}}},
                                           FrameCase{5, {{50, 25}, 0.5f, 0, true, 7, {255, 255, 255}}},
                                           FrameCase{9, {{90, 45}, 1.62f, 0, true, 7, {255, 255, 255}}},
                                           FrameCase{10, {{100, 50}, 2, 255, true, 7, {255, 255, 255}}},
                                           FrameCase{15, {{100, 50}, 2, 255, true, 40, {255, 255, 255}}},
                                           FrameCase{40, {{100, 50}, 2, 255, true, 90, {255, 255, 255}}}));

// The clock steps by 1/30 s and the file runs at 30 fps, so one tick is one frame. The end
// callback is counted across both halves of the test.
TEST_F(TimelineTest, OnceStaysOnTheEndFrameAndLoopedWraps) {
    int ends = 0;
    auto timeline = load();
    timeline->setLastFrameCallback([&] { ++ends; });

    timeline->play("in", false);
    EXPECT_EQ(box()->position(), Vec2(0, 0));  // the start frame shows at once
    tick(10);
    EXPECT_EQ(timeline->currentFrame(), 10);
    EXPECT_FALSE(timeline->isPlaying());
    tick(15);
    EXPECT_EQ(timeline->currentFrame(), 10);
    EXPECT_EQ(box()->position(), Vec2(100, 50));
    EXPECT_EQ(ends, 1);
    timeline->resume();  // an ended once-range stays ended
    tick(3);
    EXPECT_EQ(ends, 1);

    timeline->play("in", true);
    tick(10);
    EXPECT_EQ(timeline->currentFrame(), 10);
    // Frames 0 and 10 are both shown, so a pass of the loop takes 11 ticks and the wrap comes one
    // tick after the end frame.
    tick(1);
    EXPECT_EQ(timeline->currentFrame(), 0);
    EXPECT_EQ(box()->position(), Vec2(0, 0));
    tick(2);
    EXPECT_EQ(box()->position(), Vec2(20, 10));
    EXPECT_TRUE(timeline->isPlaying());
    tick(22);  // frame 2 + 22 = two more passes through frame 10, landing on frame 2
    EXPECT_EQ(timeline->currentFrame(), 2);
    // One end from the single run, one from the first looped pass and two from the last 22 ticks.
    EXPECT_EQ(ends, 4);
}

TEST_F(TimelineTest, PauseResumeAndStop) {
    auto timeline = load();
    timeline->play("in", false);
    tick(4);
    timeline->pause();
    tick(5);
    EXPECT_EQ(timeline->currentFrame(), 4);
    timeline->resume();
    tick(2);
    EXPECT_EQ(timeline->currentFrame(), 6);
    // Unlike pause, stop gives up the range and the animation name while keeping the frame, so the
    // resume that follows has nothing to continue.
    timeline->stop();
    timeline->resume();
    tick(2);
    EXPECT_EQ(timeline->currentFrame(), 6);
    EXPECT_EQ(timeline->animationName(), "");

    // After gotoFrameAndPause, resume plays on to the last frame.
    timeline->gotoFrameAndPause(18);
    timeline->resume();
    tick(5);
    // Five ticks from frame 18 would lead to 23; playback ends at the duration, 20, where the last
    // rotation key also sits.
    EXPECT_EQ(timeline->currentFrame(), 20);
    EXPECT_FLOAT_EQ(box()->rotation(), 90);
}

TEST_F(TimelineTest, ARecorderOnTheDirectorSeesEveryCallWithItsNodeAndTime) {
    auto timeline = load();
    director_.attach(std::make_shared<TimelineRecorder>());
    // Times are compared relative to this moment, so the test does not depend on where the
    // director's clock stands.
    const double start = director_.time();
    timeline->play("in", true);
    tick(3);
    timeline->pause();
    timeline->resume();
    timeline->stop();
    timeline->gotoFrameAndPause(12);
    root_->setName("renamed");  // the node's name when the call is made
    timeline->play("spin", false);

    // One expected call. The field frame is the timeline's own position after the call, while
    // atFrame counts the director ticks since the start.
    struct Want {
        const char* what;
        const char* node;
        const char* animation;
        bool loop;
        int frame;
        int atFrame;
    };
    // A jump belongs to no animation, so it is recorded with an empty name and no loop. Starting
    // "spin" reports frame 11, the first of its range, although just 3 ticks have passed on the
    // director.
    const std::vector<Want> want = {
        {"play", "root", "in", true, 0, 0},  {"pause", "root", "in", true, 3, 3},
        {"resume", "root", "in", true, 3, 3}, {"stop", "root", "in", true, 3, 3},
        {"goto", "root", "", false, 12, 3},  {"play", "renamed", "spin", false, 11, 3}};
    const auto& calls = director_.attached<TimelineRecorder>()->calls();
    // Fatal on a mismatch, since the loop below indexes calls by the size of the expected list.
    ASSERT_EQ(calls.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].what, want[i].what);
        EXPECT_EQ(calls[i].node, want[i].node);
        EXPECT_EQ(calls[i].animation, want[i].animation);
        EXPECT_EQ(calls[i].loop, want[i].loop);
        EXPECT_EQ(calls[i].frame, want[i].frame);
        // The director's time is a floating-point value, so it is compared with a tolerance: three
        // ticks should give start + 0.1 s.
        EXPECT_NEAR(calls[i].time, start + want[i].atFrame / 30.0, 1e-9);
        EXPECT_EQ(calls[i].file, "Anim.csb");
    }
}

// Playing differs from jumping here. A jump to frame 15 would set the position to (100, 50), but
// playing 11 to 20 skips that track because its last key is at frame 10. A value set by hand
// therefore survives.
TEST_F(TimelineTest, PlayingMovesOnlyTheTracksThatReachIntoTheRange) {
    auto timeline = load();
    timeline->gotoFrameAndPause(0);
    box()->setPosition(1, 2);
    timeline->play("spin", false);
    // Nine ticks lead from frame 11 to 20, where the rotation reaches its last key.
    tick(9);
    EXPECT_FLOAT_EQ(box()->rotation(), 90);
    EXPECT_EQ(box()->position(), Vec2(1, 2));  // the position track ends before the range
}

struct RateCase {
    float fps;
    int ticks;
    int frame;
};

/// How the test runner names a case.
void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.fps << " fps, " << c.ticks << " ticks";
}

class FrameRate : public TimelineTest, public ::testing::WithParamInterface<RateCase> {};

// "spin" covers 11 to 20, so a pass is ten frames long. At 15 fps a tick is half a frame: 7 ticks
// make 3.5 and show frame 14, 8 ticks make 4 and show 15. At 60 fps, 5 ticks make ten frames and
// land on 11 again.
TEST_P(FrameRate, FramesFollowTheFilesRateOnTheThirtyHertzClock) {
    write("Rate.csb", animFile(GetParam().fps));
    auto timeline = load("Rate.csb");
    timeline->play("spin", true);
    tick(GetParam().ticks);
    EXPECT_EQ(timeline->currentFrame(), GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRate,
                         ::testing::Values(RateCase{30, 7, 18}, RateCase{15, 7, 14}, RateCase{15, 8, 15},
                                           RateCase{60, 4, 19}, RateCase{60, 5, 11},  // 60: wraps after 20
                                           RateCase{24, 30, 15},  // 24 frames in 30 ticks: 11 + 24 wraps once
                                           RateCase{10, 3, 12}));

// At this rate one tick covers about 333,333 frames, over 33,000 passes of the ten-frame range.
// The step has to return all the same and leave the frame inside the range; which frame it lands
// on is not fixed.
TEST_F(TimelineTest, AFastLoopedTimelineStillEndsItsStep) {
    // Faster than any file may declare: the frame test must still tell one frame from the next.
    auto desc = std::make_shared<SceneFileDesc>(*reader_.load("Anim.csb"));
    // Set on the description in memory because the parser refuses rates above 1000.
    desc->timeline->fps = 1e7f;
    root_ = show(reader_.readNode("Anim.csb"));
    auto timeline = Timeline::create(desc, "Fast.csb");
    timeline->runOn(root_);
    timeline->play("spin", true);
    tick(1);
    EXPECT_GE(timeline->currentFrame(), 11);
    EXPECT_LE(timeline->currentFrame(), 20);
}

// When the start frame is also the end frame, play itself applies it, fires the callback and
// finishes, with no tick in between. The callback therefore has to be set before play. Frame 5 of
// the position track gives (50, 25).
TEST_F(TimelineTest, SingleFrameAnimationEndsAtOnce) {
    int ends = 0;
    auto timeline = load();
    timeline->setLastFrameCallback([&] { ++ends; });
    timeline->play("still", false);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(box()->position(), Vec2(50, 25));
}

TEST_F(TimelineTest, CallbackMayStartAnotherAnimation) {
    auto timeline = load();
    timeline->setLastFrameCallback([&] {
        // The name is still "in" while the callback runs. Without the check, the end of a "spin"
        // pass would start "spin" over from inside its own callback.
        if (timeline->animationName() == "in") timeline->play("spin", true);
    });
    timeline->play("in", false);
    tick(10);
    EXPECT_EQ(timeline->animationName(), "spin");
    // The new animation shows its start frame within the same tick and moves on with the next one.
    EXPECT_EQ(timeline->currentFrame(), 11);
    tick(1);
    EXPECT_EQ(timeline->currentFrame(), 12);
}

// After the reset below, the action on the node is the sole owner. The callback removes that
// action while the timeline is still in its step, so the step must keep the timeline alive until
// it returns.
TEST_F(TimelineTest, CallbackMayStopTheNodeThatAloneHoldsTheTimeline) {
    int ends = 0;
    auto timeline = load();
    Node* root = root_;
    timeline->setLastFrameCallback([root, &ends] {
        ++ends;
        root->stopAllActions();  // drops the driving action, the timeline's last owner
    });
    timeline->play("in", true);
    timeline.reset();
    tick(15);
    EXPECT_EQ(ends, 1);
    // A loop still running would next reach frame 10 at tick 21, beyond these 15, so it is the
    // action count that shows the playback is over.
    EXPECT_EQ(root->actionCount(), 0u);
}

TEST_F(TimelineTest, EmbeddedFileIsAnimatedByItsOwnTimelineOnTheEmbeddingNode) {
    write("Child.csb",
          R"({"root": {"name": "childRoot", "size": [50, 50], "x": 5, "children": [{"name": "icon"}]},
        "timeline": {"animations": {"pulse": [0, 4]}, "tracks": [{"node": "icon", "property": "scale",
        "keys": [{"frame": 0, "value": 1}, {"frame": 4, "value": 3}]}]}})");
    write("Parent.csb", R"({"root": {"children": [
        {"name": "btn", "type": "file", "file": "Child.csb", "x": 300, "y": 200, "z": 2}]}})");
    Node* parent = show(reader_.readNode("Parent.csb"));
    Node* btn = parent->getChildByName("btn");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->position(), Vec2(300, 200));   // the embedding node's fields win...
    EXPECT_EQ(btn->contentSize(), Size(50, 50));  // ...the embedded root keeps the rest
    EXPECT_EQ(btn->localZOrder(), 2);

    // The parent's file is not consulted: the child's timeline is read by itself and bound to the
    // node that stands in for the child's root. Its track path "icon" is looked up from there.
    auto timeline = reader_.readTimeline("Child.csb");
    timeline->runOn(btn);
    timeline->play("pulse", false);
    tick(2);
    // Two of four frames from 1 to 3 give 2.
    EXPECT_FLOAT_EQ(btn->getChildByName("icon")->scale(), 2);
}

TEST_F(TimelineTest, TwoTimelinesOfOneFilePlayTwoAnimationsOnOneNode) {
    write("Ch.csb", R"({"root": {"children": [{"name": "body"}, {"name": "arm"}]},
        "timeline": {"animations": {"Breathing": [0, 10], "MainAni": [20, 30]}, "tracks": [
          {"node": "body", "property": "scale", "keys": [{"frame": 0, "value": 1}, {"frame": 10, "value": 2}]},
          {"node": "arm", "property": "rotation", "keys": [{"frame": 20, "value": 0}, {"frame": 30, "value": 100}]}
        ]}})");
    // Two reads of one file give timelines with separate playback state, and binding the second
    // does not displace the first from the node.
    auto breathing = load("Ch.csb");
    auto acting = reader_.readTimeline("Ch.csb");
    acting->runOn(root_);
    breathing->gotoFrameAndPause(0);
    acting->gotoFrameAndPause(0);
    breathing->play("Breathing", true);
    tick(3);
    acting->play("MainAni", true);
    tick(5);
    // Breathing has run for 3 + 5 ticks and MainAni for 5 from frame 20. Each range reaches one
    // track, so neither timeline overwrites the other's node: the body is at 1 + 0.8 and the arm
    // at half of 100.
    EXPECT_EQ(breathing->currentFrame(), 8);
    EXPECT_EQ(acting->currentFrame(), 25);
    EXPECT_FLOAT_EQ(root_->getChildByName("body")->scale(), 1.8f);
    EXPECT_FLOAT_EQ(root_->getChildByName("arm")->rotation(), 50);
}

TEST_F(TimelineTest, StopsWithItsNodeAndNeverTouchesItAfterwards) {
    auto timeline = load();
    timeline->play("in", true);
    tick(2);
    // The scene was the sole owner, so this leads to the tree's release and root_ must not be used
    // afterwards. The timeline outlives it through the local pointer and has to report a null
    // node.
    root_->removeFromParent();
    tick(2);  // the removed tree is released at the end of a frame
    EXPECT_EQ(timeline->node(), nullptr);
    timeline->play("in", true);  // harmless on a timeline whose node is gone
    tick(2);
}

TEST_F(TimelineTest, KeepsPlayingWhenOnlyTheNodeHoldsIt) {
    // The returned pointer dies at the end of this statement, leaving the node's action to keep
    // the timeline alive.
    load()->play("in", false);
    tick(10);
    EXPECT_EQ(box()->position(), Vec2(100, 50));
}

TEST_F(TimelineTest, StopAllActionsOfTheNodeEndsIt) {
    auto timeline = load();
    timeline->play("in", false);
    tick(2);
    // Dropping the actions also unbinds the timeline, although the node itself stays in the scene.
    // The last frame is kept.
    root_->stopAllActions();
    tick(3);
    EXPECT_EQ(timeline->currentFrame(), 2);
    EXPECT_EQ(timeline->node(), nullptr);
    EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(TimelineTest, RunningOnAnotherNodeLeavesTheFirstAlone) {
    auto timeline = load();
    Node* first = root_;
    Node* second = show(reader_.readNode("Anim.csb"));
    // Binding to the second tree takes the driving action off the first, as the action count at
    // the end confirms. root_ still points to the first tree.
    timeline->runOn(second);
    timeline->play("in", false);
    tick(5);
    EXPECT_EQ(first->getChildByName("box")->position(), Vec2(0, 0));
    EXPECT_EQ(second->getChildByName("box")->position(), Vec2(50, 25));
    EXPECT_EQ(first->actionCount(), 0u);
}

TEST_F(TimelineTest, MissingAnimationIsLoggedAndChangesNothing) {
    auto timeline = load();
    timeline->play("in", true);
    tick(3);
    timeline->play("outGoing", false);
    // Taking the misses also clears them, without which TearDown would fail the test. The
    // hasAnimation query below must record none of its own for the same reason.
    EXPECT_EQ(takeMisses(), std::vector<std::string>{"animation: Anim.csb: outGoing"});
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->animationName(), "in");
    EXPECT_FALSE(timeline->hasAnimation("outGoing"));
    EXPECT_TRUE(timeline->hasAnimation("spin"));
}

TEST_F(TimelineTest, MissingTrackNodeIsLoggedOnceWhileTheOtherTracksRun) {
    write("Ghost.csb", R"({"root": {"children": [{"name": "box"}]}, "timeline": {
        "animations": {"go": [0, 10]}, "tracks": [
        {"node": "ghost/arm", "property": "opacity", "keys": [{"frame": 0, "value": 0}]},
        {"node": "box", "property": "rotation", "keys": [{"frame": 0, "value": 0}, {"frame": 10, "value": 10}]}]}})");
    auto timeline = load("Ghost.csb");
    timeline->play("go", true);
    tick(25);
    // One entry for 25 ticks: the lookup failure is not reported again per frame or per pass.
    EXPECT_EQ(takeMisses(), std::vector<std::string>{"timeline node: Ghost.csb: ghost/arm"});
    EXPECT_FLOAT_EQ(box()->rotation(), 3);  // 25 ticks over an 11-frame loop
}

// A missing file yields a usable, empty timeline instead of null, so callers need no check. The
// misses come from reading the file and from playing an unknown animation; binding and jumping add
// none.
TEST_F(TimelineTest, TimelineOfAMissingFileDoesNothing) {
    auto timeline = reader_.readTimeline("absent.csb");
    ASSERT_NE(timeline, nullptr);
    timeline->runOn(show(Node::create()));
    timeline->gotoFrameAndPause(3);
    timeline->play("ani", true);
    tick(2);
    EXPECT_EQ(takeMisses(),
              (std::vector<std::string>{"scene file: absent.csb", "animation: absent.csb: ani"}));
}

}  // namespace
}  // namespace bc
