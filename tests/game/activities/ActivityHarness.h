// Shared set-up of the activity scenarios: the game launched headless on the fixed clock (no
// promotion server reachable), then one activity run straight away, as a board of the selection
// screen would open it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "activities/ActivityScene.h"
#include "activities/garden/GamePlaySceneGardenCleaning.h"
#include "activities/kitchen/GamePlaySceneCleaning.h"
#include "activities/room/GamePlaySceneRoomCleaning.h"
#include "activities/washing/GamePlaySceneWashingcloth.h"
#include "app/BrightChoresApp.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Harness.h"
#include "engine/KeyValueStore.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "promotion/Promotion.h"

namespace activitytest {

inline constexpr double kFrame = 1.0 / 30.0;
/// How far a cue of a stage chain may land from its nominal time: steps fire on whole frames.
inline constexpr double kCueSlack = 1.5 * kFrame;

/// One activity as the tables of the scenarios name it.
struct Activity {
    const char* screen;                    ///< class name of the layer
    std::shared_ptr<bc::Scene> (*make)();  ///< its createScene
    const char* promotion;                 ///< its promotion button's child name
    const char* trail;                     ///< the particle system that follows the finger
    const char* startSound;                ///< played once the big banner is seen closed ("" none)
};

/// How the test runner names a case.
inline void PrintTo(const Activity& c, std::ostream* os) {
    *os << c.screen;
}

inline const Activity kRoom{"GamePlaySceneRoomCleaning", &GamePlaySceneRoomCleaning::createScene, "moreGames",
                            "trailParticles", ""};
inline const Activity kKitchen{"GamePlaySceneCleaning", &GamePlaySceneCleaning::createScene,
                               "apppromotionbtn", "tinyExp", "sounds/kitchencleanstart.mp3"};
inline const Activity kWashing{"GamePlaySceneWashingcloth", &GamePlaySceneWashingcloth::createScene,
                               "apppromotionbtn", "tinyExp", "sounds/clotheswashingstr.mp3"};
inline const Activity kGarden{"GamePlaySceneGardenCleaning", &GamePlaySceneGardenCleaning::createScene,
                              "apppromotionbtn", "tinyExp", "sounds/gardencleaningstart.mp3"};
inline const Activity kAllActivities[] = {kRoom, kKitchen, kWashing, kGarden};

inline std::string activityName(const ::testing::TestParamInfo<Activity>& info) {
    return std::string(info.param.screen).substr(std::string("GamePlayScene").size());
}

class ActivityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Nothing listens on the discard port: feed requests fail at once instead of waiting.
        Promotion::setServer("http://127.0.0.1:9");
        Promotion::resetInstance();
    }

    void TearDown() override {
        EXPECT_TRUE(h.misses().empty()) << "first miss: " << (h.misses().empty() ? "" : h.misses().front());
    }

    /// Launches the game and replaces its first screen with `activity`; returns the entry time.
    double enter(const Activity& activity) {
        EXPECT_TRUE(h.launch(BrightChoresApp::make()));
        h.step();
        h.runScene(activity.make());
        h.step();
        EXPECT_EQ(h.screen(), activity.screen);
        return h.now();
    }

    /// Steps until time `t` (nothing when it has passed).
    void advanceTo(double t) { h.advanceTo(t); }

    /// Steps frame by frame until `screen` runs; returns that time, or -1 after `limit` seconds.
    double stepUntilScreen(const std::string& screen, double limit = 3) {
        return h.stepUntilScreen(screen, limit);
    }

    /// The running activity layer (null when another screen runs).
    ActivityScene* layer() {
        bc::Scene* scene = h.director().runningScene();
        if (!scene || scene->children().empty()) return nullptr;
        return dynamic_cast<ActivityScene*>(scene->children().front().get());
    }

    /// The first node of the running scene whose class is `type`.
    bc::Node* nodeOfType(const std::string& type, bc::Node* from = nullptr) {
        if (!from) from = h.director().runningScene();
        if (!from) return nullptr;
        if (type == from->typeName()) return from;
        for (const auto& child : from->children())
            if (bc::Node* found = nodeOfType(type, child.get())) return found;
        return nullptr;
    }

    void tapNode(const std::string& name) { ASSERT_TRUE(h.tapNode(name)) << "no node " << name; }

    /// Closes the big banner with a tap on the middle of its cross, where a child taps. The cross must
    /// sit clear of the screen's sound button, whose menu takes touches before the banner does.
    void closeBanner() {
        bc::Node* banner = nodeOfType("BigBannerPromotion");
        ASSERT_NE(banner, nullptr);
        bc::Node* cross = banner->findDescendant("cross");  // the photo panel has a "cross" too
        ASSERT_NE(cross, nullptr);
        const bool soundWas = h.store().getBool("soundState", true);
        h.tap(h.centreOf(cross));
        ASSERT_TRUE(h.store().getBool("BigBannerCross", false)) << "the banner did not take the tap";
        ASSERT_EQ(h.store().getBool("soundState", true), soundWas) << "the tap toggled the sound button";
    }

    /// True when a touch put down at `point` reaches the stages: the trail restarts there. The
    /// finger is lifted again (one frame later) either way.
    bool touchReachesStages(const Activity& activity, bc::Vec2 point = {480, 200}) {
        auto* trail = dynamic_cast<bc::ParticleSystem*>(h.find(activity.trail));
        EXPECT_NE(trail, nullptr) << "no trail " << activity.trail;
        if (!trail) return false;
        trail->stopSystem();
        h.touchDown(0, point);
        const bool reached = trail->isActive() && trail->position() == point;
        h.step();
        h.touchUp(0, point);
        return reached;
    }

    /// Effects played with file `file` so far.
    int effectCount(const std::string& file) {
        auto effects = h.calls("effect");
        return static_cast<int>(
            std::count_if(effects.begin(), effects.end(), [&](const auto& c) { return c.argument == file; }));
    }

    /// Time of the first effect `file`, or -1.
    double firstEffect(const std::string& file) {
        for (const auto& c : h.calls("effect"))
            if (c.argument == file) return c.time;
        return -1;
    }

    /// True when `file` was played looped since the last clearCalls().
    bool playedLooped(const std::string& file) {
        for (const auto& c : h.calls("effect"))
            if (c.argument == file && c.value != 0) return true;
        return false;
    }

    /// The first effect `file` played at or after `from` (its loop flag in `value`); time -1 when none.
    bc::RecordedCall effectAfter(const std::string& file, double from) {
        for (const auto& c : h.calls("effect"))
            if (c.argument == file && c.time >= from - 1e-9) return c;
        return {-1, "effect", file, 0};
    }
    /// Time of the first stop of every effect at or after `from`, or -1.
    double stopAfter(double from) {
        for (const auto& c : h.calls("stopEffects"))
            if (c.time >= from - 1e-9) return c.time;
        return -1;
    }
    /// The first play of `animation` at or after `from` on `node`; time -1 when none.
    bc::TimelineCall playAfter(const std::string& node, const std::string& animation, double from) {
        for (const auto& c : h.plays(animation))
            if (c.node == node && c.time >= from - 1e-9) return c;
        bc::TimelineCall none;
        none.time = -1;
        return none;
    }
    /// Expects effect `file` to start `delay` seconds after `from` (within kCueSlack), looped or once.
    void expectEffect(const std::string& file, double from, double delay, bool looped) {
        const bc::RecordedCall c = effectAfter(file, from);
        EXPECT_NEAR(c.time, from + delay, kCueSlack) << file;
        EXPECT_EQ(c.value != 0, looped) << file << (looped ? " plays once, not looped" : " is looped");
    }
    /// Expects `animation` to start on `node` `delay` seconds after `from` (within kCueSlack), looped or
    /// once.
    void expectPlay(const std::string& node, const std::string& animation, double from, double delay,
                    bool looped) {
        const bc::TimelineCall c = playAfter(node, animation, from);
        EXPECT_NEAR(c.time, from + delay, kCueSlack) << animation << " on " << node;
        EXPECT_EQ(c.loop, looped) << animation << " on " << node << (looped ? " plays once" : " is looped");
    }

    bool lockOpen() { return h.store().getBool("touchState", true); }

    // --- playing like a child: by node names, one finger (id 0) unless said otherwise ---

    /// The node found by name or path; fails the test when it is absent.
    bc::Node* node(const std::string& name) {
        bc::Node* n = h.find(name);
        EXPECT_NE(n, nullptr) << "no node " << name;
        return n;
    }
    /// Centre of the named node's bounding box in design space.
    bc::Vec2 centre(const std::string& name) {
        bc::Node* n = node(name);
        return n ? h.centreOf(n) : bc::Vec2{};
    }
    /// Puts a finger down on the middle of `name` and lets one frame pass.
    void pressOn(const std::string& name, int finger = 0) {
        finger_ = centre(name);
        h.touchDown(finger, finger_);
        h.step();
    }
    /// Moves the held finger to `to` in `moves` even steps, one frame each.
    void dragTo(bc::Vec2 to, int moves = 6, int finger = 0) {
        const bc::Vec2 from = finger_;
        for (int i = 1; i <= moves; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(moves);
            finger_ = {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
            h.touchMove(finger, finger_);
            h.step();
        }
    }
    /// Moves the held finger onto the middle of `name`.
    void dragOnto(const std::string& name, int moves = 6, int finger = 0) { dragTo(centre(name), moves, finger); }
    /// Lifts the finger where it is and lets one frame pass.
    void release(int finger = 0) {
        h.touchUp(finger, finger_);
        h.step();
    }
    /// Press on `object`, drag it onto `target` and lift the finger.
    void dropOnto(const std::string& object, const std::string& target) {
        pressOn(object);
        dragOnto(target);
        release();
    }
    /// With a finger already down, `moves` moves back and forth across the middle of `target`, one
    /// frame each; every one of them ends with the finger inside the target's box.
    void rubOver(const std::string& target, int moves, int finger = 0) {
        const bc::Vec2 c = centre(target);
        for (int i = 0; i < moves; ++i) {
            finger_ = {c.x + ((i % 2) ? 6.0f : -6.0f), c.y};
            h.touchMove(finger, finger_);
            h.step();
        }
    }
    /// Where the finger is now.
    bc::Vec2 finger() const { return finger_; }

  private:
    bc::Vec2 finger_{};

  protected:

    bc::Harness h;
};

}  // namespace activitytest
