// The kitchen played like a child, by node names on the fixed clock: taps and drops that report
// whether the object was live (a live object answers the touch with the click), and each stage
// played right, returning once the next object is live.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../ActivityHarness.h"

namespace activitytest {

inline constexpr const char kClick[] = "sounds/selection.mp3";

class KitchenTest : public ActivityTest {
  protected:
    /// Enters the kitchen and closes the banner; returns once task button 0 takes a tap.
    double start() {
        entered_ = enter(kKitchen);
        closeBanner();
        advanceTo(entered_ + 2.0 + 2 * kFrame);  // the poll that sees the banner closed
        return h.now();
    }
    double entered() const { return entered_; }

    /// Lets `seconds` pass after `from`, plus the frame the step fires on.
    void after(double from, double seconds) { advanceTo(from + seconds + 2 * kFrame); }

    /// Puts a finger down on `name`; true when it was live: the kitchen took the touch (its trail
    /// restarted there) and answered with the click. A touch the kitchen refuses goes on to the
    /// banner layer below, which clicks at every touch, so the click alone does not tell.
    bool pressLive(const std::string& name) {
        auto* trail = dynamic_cast<bc::ParticleSystem*>(h.find("tinyExp"));
        if (trail) trail->stopSystem();
        const int before = effectCount(kClick);
        pressOn(name);
        const bool taken = trail && trail->isActive() && trail->position() == finger();
        return taken && effectCount(kClick) > before;
    }
    /// Taps `name`; true when it was live.
    bool tapLive(const std::string& name) {
        const bool live = pressLive(name);
        release();
        return live;
    }
    /// Presses on `object`, drags it onto `target` in `moves` moves and lets go; true when the
    /// object was live. With one move the drop comes on the frame after the press.
    bool dropLive(const std::string& object, const std::string& target, int moves = 6) {
        const bool live = pressLive(object);
        dragOnto(target, moves);
        release();
        return live;
    }
    /// Drops `object` on `target` and fails the test when it was not live.
    void drop(const std::string& object, const std::string& target, int moves = 6) {
        EXPECT_TRUE(dropLive(object, target, moves)) << object << " was not live at " << h.now();
    }
    /// Taps `name` and fails the test when it was not live.
    void tap(const std::string& name) {
        EXPECT_TRUE(tapLive(name)) << name << " was not live at " << h.now();
    }
    /// Presses on `tool` and rubs it `moves` times over `target`; the finger stays down.
    void scrub(const std::string& tool, const std::string& target, int moves) {
        pressOn(tool);
        rubOver(target, moves);
    }

    /// The picture of the screen as it is now, as docs/screenshots/Kitchen-`stage`.png when
    /// BC_SCREENSHOT_DIR is set (otherwise into the scratch folder).
    void shot(const std::string& stage) {
        const char* dir = std::getenv("BC_SCREENSHOT_DIR");
        const auto out = std::filesystem::path(dir ? dir : h.dataDir()) / ("Kitchen-" + stage + ".png");
        EXPECT_TRUE(h.screenshot(out.string()));
    }

    // --- the stages played right; each returns when the next object or button is live, and takes
    // its pictures when `shooting` is set ---

    /// Five dust pieces in the order given, one straight after the other; returns with task button 1 live.
    void playDust(std::initializer_list<int> order = {0, 1, 2, 3, 4}) {
        tap("btn0");
        after(h.now(), 1.3333);
        int n = 0;
        for (int i : order) {
            drop("BinBg/item" + std::to_string(i), "Dustbin");
            if (++n == 2) picture("dustbin", 0.4);
        }
        after(h.now(), 5.0);
    }
    void playPlates() {
        tap("btn1");
        after(h.now(), 1.3333);
        for (int i = 0; i < 3; ++i) {
            drop("BinBg/plate" + std::to_string(i), "baksetback");
            if (i == 1) picture("basket", 1.0);
            after(h.now(), i < 2 ? 3.0 : 5.0);
        }
    }
    void playCabinet() {
        tap("btn2");
        after(h.now(), 3.3333);
        drop("cabitem0", "cabinBg/dust");
        picture("cabinet-spray", 2.0);
        after(h.now(), 9.0);
        scrub("cabitem1", "cabinBg/dust", 120);
        picture("cabinet-wipe", 0);
        rubOver("cabinBg/dust", 116);
        release();
        after(h.now(), 5.5);
    }
    /// The three plates; returns with egg item 0 live.
    void playDishes() {
        tap("btn3");
        after(h.now(), 3.3333);
        for (int plate = 0; plate < 3; ++plate) {
            scrub("washitem0", "dishwashBg/plate", 150);
            if (plate == 0) picture("dishes-scrub", 0);
            rubOver("dishwashBg/plate", 86);
            release();
            after(h.now(), 3.0);
            tap("washitem1");
            if (plate == 1) picture("dishes-rinse", 2.0);
            after(h.now(), 8.3333 + (plate < 2 ? 2.0 : 5.0));
        }
    }
    void playEggs() {
        drop("eggitem0", "pan");
        after(h.now(), 6.0);
        drop("eggitem1", "pan");
        after(h.now(), 4.0);
        tap("eggitem2");
        picture("eggs", 3.0);
        after(h.now(), 9.0);
    }
    void playTea() {
        drop("teaitem0", "cupBack");
        picture("tea", 2.5);
        after(h.now(), 7.0);
        tap("teaitem1");
        after(h.now(), 11.5);
    }
    void playToast() {
        drop("tosteritem0", "tosterback");
        after(h.now(), 3.0);
        drop("tosteritem1", "tosterback");
        after(h.now(), 3.0);
        tap("tosteritem2");
        picture("toast", 5.3);
        after(h.now(), 10.0);
    }
    /// Hands the four items over; returns right after the last drop.
    void playEating() {
        for (int i = 0; i < 4; ++i) {
            drop("EatingBg/item" + std::to_string(i), "eatingdumm" + std::to_string(i));
            if (i == 1) picture("eating", 1.2);
            if (i < 3) after(h.now(), i < 2 ? 4.0 : 4.5);
        }
    }

    /// Set by the playthrough that makes the screenshots.
    bool shooting = false;

  private:
    /// With `shooting` set: lets `later` seconds pass, then takes the picture of `stage`. The waits
    /// that follow then count from the picture, so they only grow and every object is still live.
    void picture(const std::string& stage, double later) {
        if (!shooting) return;
        advanceTo(h.now() + later);
        shot(stage);
    }

    double entered_ = 0;
};

}  // namespace activitytest
