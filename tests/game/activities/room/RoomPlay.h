// The room played like a child, by node names: the fixture enters the room, closes the big banner
// and waits until task button 1 is live; the helpers do one task each the right way.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../ActivityHarness.h"
#include "engine/ParticleSystem.h"

namespace activitytest {

/// The room's tidying groups as the scenarios name them.
struct RoomGroup {
    int button;  ///< 1-based task button
    const char* prefix;
    const char* target;
    const char* dropSound;
    const char* moved;  ///< + k: carries object k into the target
    const char* exit;   ///< takes the target away after the fourth
};

/// How the test runner names a case.
inline void PrintTo(const RoomGroup& c, std::ostream* os) {
    *os << c.prefix;
}

inline const RoomGroup kRoomGroups[] = {
    {1, "toy", "toyBoxPart", "sounds/level1/put-in-basket.mp3", "itemMove", "toyBoxGo"},
    {2, "garbage", "dustbinpart", "sounds/level1/puting-in-dustbin.mp3", "garbageMove", "dustBinGo"},
    {3, "cloth", "basketPart", "sounds/level1/dropper.mp3", "clothMove", "basketGo"}};

/// Counted moves that fill the progress bar.
inline constexpr int kFillMoves = 250;

class RoomTest : public ActivityTest {
  protected:
    void SetUp() override {
        ActivityTest::SetUp();
        entered = enter(kRoom);
        closeBanner();
        // Button 1 goes live 2 s after entry, when the banner poll also gives the scene its taps.
        advanceTo(entered + 2.0 + kFrame);
    }

    static std::string button(int n) { return "btns/btn" + std::to_string(n); }
    static std::string object(const RoomGroup& g, int k) { return g.prefix + std::to_string(k); }

    /// Taps task button `n` (1-based) and waits `settle` seconds.
    void tapButton(int n, double settle = 0) {
        pressOn(button(n));
        release();
        h.advance(settle);
    }
    /// True when the last recorded effect is `file`.
    bool lastEffectIs(const std::string& file) {
        auto effects = h.calls("effect");
        return !effects.empty() && effects.back().argument == file;
    }
    /// Time of the first "stop all effects" since the last clearCalls(), or -1.
    double firstStop() {
        auto stops = h.calls("stopEffects");
        return stops.empty() ? -1 : stops.front().time;
    }
    /// Clicks recorded since the last clearCalls().
    int clicks() { return effectCount("sounds/selection.mp3"); }

    /// Task n of the tidying tasks, every drop right; ends when the next button is live.
    void tidy(const RoomGroup& g) {
        tapButton(g.button, 1.0 + kFrame);
        for (int k = 1; k <= 4; ++k) {
            dropOnto(object(g, k), g.target);
            h.advance(k < 4 ? 1.0 : 2.7);
        }
    }

    /// Presses the brush's task button and carries the brush onto `target` with one move, then
    /// rubs `moves - 1` more times over it: `moves` counted moves in all. The finger stays down.
    void scrubWithBrush(int n, const std::string& target, int moves) {
        pressOn(button(n));
        dragTo(centre(target), 1);
        rubOver(target, moves - 1);
    }
    /// Picks up pencil `k` (1 or 2) and rubs it `moves` counted times over the picture.
    void colourWithPencil(int k, int moves) {
        pressOn("pencil" + std::to_string(k));
        dragTo(centre("dummyPaint"), 1);
        rubOver("dummyPaint", moves - 1);
    }

    void scrubTask(int n, const std::string& target, double settle) {
        scrubWithBrush(n, target, kFillMoves + 1);
        release();
        h.advance(settle);
    }
    void pumpTask() {
        tapButton(6, 1.0 + kFrame);
        tapNode("pump");
        h.advance(7.7);
    }
    void colouringTask() {
        tapButton(7, 1.0 + kFrame);
        colourWithPencil(1, kFillMoves + 1);
        release();
        h.advance(1.4 + kFrame);
        colourWithPencil(2, kFillMoves + 1);
        release();
        h.advance(2.2 + kFrame);
    }
    void patchTask() {
        tapButton(8, 1.0 + kFrame);
        dropOnto("patch", "pillow");
        h.advance(2.0 + kFrame);
    }

    /// Plays every task before task `n` (1-based) the right way.
    void playUpTo(int n) {
        for (const RoomGroup& g : kRoomGroups)
            if (g.button < n) tidy(g);
        if (n > 4) scrubTask(4, "dust", 1.6 + kFrame);
        if (n > 5) scrubTask(5, "spider", 1.6 + kFrame);
        if (n > 6) pumpTask();
        if (n > 7) colouringTask();
        if (n > 8) patchTask();
    }

    bc::ParticleSystem* particles(const std::string& name) {
        return dynamic_cast<bc::ParticleSystem*>(node(name));
    }

    /// Writes the frame as Room-<stage>.png to BC_SCREENSHOT_DIR when it is set (docs/screenshots is
    /// made that way), otherwise to the run's data folder.
    void shot(const std::string& stage) {
        h.step();
        const char* dir = std::getenv("BC_SCREENSHOT_DIR");
        const std::filesystem::path out = std::filesystem::path(dir ? dir : h.dataDir()) / ("Room-" + stage + ".png");
        ASSERT_TRUE(h.screenshot(out.string()));
        EXPECT_GT(std::filesystem::file_size(out), 10000u) << "a real picture, not an empty frame";
    }

    double entered = 0;
};

}  // namespace activitytest
