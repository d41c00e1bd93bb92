// Playing the garden like a child, stage by stage, each move at the first frame it can be made.
// Node names: tools "btn0".."btn3" (the root's), the patches "grass" and "dust", the hole
// "dighole0", litter "BinBg/item0".., flower items "flowerBg/floweritem0".., categories
// "DecoBg/btn0".., page arrows "girdbtn1" (next) and "girdbtn2" (previous), thumbnails
// "thumb<category>-<picture>", places "applieditem1"..
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../ActivityHarness.h"
#include "engine/Sprite.h"

namespace activitytest {

/// Counted moves that take a patch from 255 to 20; the move after them finishes it.
inline constexpr int kRubMovesToFill = 235;

class GardenTest : public ActivityTest {
  protected:
    /// Enters the garden, closes the big banner and waits for the poll that gives the stages touches.
    void start() {
        entered = enter(kGarden);
        closeBanner();
        advanceTo(entered + 2.0 + kFrame);
    }

    /// Time of the last effect `file`, or -1.
    double lastEffect(const std::string& file) {
        double t = -1;
        for (const auto& c : h.calls("effect"))
            if (c.argument == file) t = c.time;
        return t;
    }
    /// Times of every "stop all effects" call.
    std::vector<double> stops() {
        std::vector<double> times;
        for (const auto& c : h.calls("stopEffects")) times.push_back(c.time);
        return times;
    }

    /// Press and lift on `name`.
    void tap(const std::string& name) {
        pressOn(name);
        release();
    }
    /// Puts a finger on `name`, moves it a little and lifts it: true when the node was taken and
    /// followed the finger. (A click tells nothing: a touch the stages do not claim reaches the closed
    /// big banner below, which clicks too.)
    bool picksUp(const std::string& name) {
        pressOn(name);
        const bc::Vec2 to{finger().x - 30, finger().y + 20};
        dragTo(to, 1);
        const bool taken = node(name) && node(name)->position() == to;
        release();
        return taken;
    }
    /// True when the node is drawn: visible in the tree and not scaled away.
    bool seen(const std::string& name) {
        bc::Node* n = node(name);
        return n && n->isVisibleInTree() && n->scaleX() > 0;
    }
    uint8_t opacityOf(const std::string& name) {
        bc::Node* n = node(name);
        return n ? n->opacity() : 0;
    }
    std::string pictureOf(const std::string& name) {
        auto* s = dynamic_cast<bc::Sprite*>(node(name));
        return s ? s->picture() : "";
    }

    // --- the stages, played right ---

    /// Taps the bin tool and puts the nine pieces of litter away in `order`; returns the last drop's time.
    double playBin(const std::vector<int>& order = {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        tap("btn0");
        advanceTo(h.now() + 1.3333);
        double dropped = 0;
        for (int i : order) {
            dropOnto("BinBg/item" + std::to_string(i), "BinBg/Dustbin");
            dropped = lastEffect("sounds/item-put-in-bin.mp3");
            advanceTo(dropped + 3.0 + kFrame);
        }
        return dropped;
    }
    /// After the bin: waits for the cutter.
    void binDone(double lastDrop) { advanceTo(lastDrop + 5.0 + kFrame); }

    /// Picks up `tool`, moves it onto `patch` and rubs until the patch is gone; the finger stays down.
    /// Returns the time of the finishing move.
    double rubAway(const std::string& tool, const std::string& patch) {
        pressOn(tool);
        dragOnto(patch, 1);
        rubOver(patch, kRubMovesToFill);
        return h.now() - kFrame;
    }
    /// The grass and the dirt, each with the wait for the next tool; returns when the digging tool is live.
    void cleanPatches() {
        rubAway("btn1", "grass");
        release();
        advanceTo(h.now() + 3.0);
        rubAway("btn2", "dust");
        release();
        advanceTo(h.now() + 3.0);
    }
    /// Both holes; returns when flower item 0 is live.
    void dig() {
        dropOnto("btn3", "dighole0");
        advanceTo(h.now() + 7.8333 + kFrame);
        dropOnto("btn3", "dighole0");
        advanceTo(h.now() + 9.8333 + kFrame);
    }
    /// The three flower items; returns when the categories are live.
    void plant() {
        for (int k = 0; k < 2; ++k) {
            dropOnto("flowerBg/floweritem" + std::to_string(k), "dighole0");
            advanceTo(h.now() + 6.5 + kFrame);
        }
        dropOnto("flowerBg/floweritem2", "dighole0");
        advanceTo(h.now() + 16.5 + kFrame);
    }
    /// Everything before the decoration stage.
    void playToDecoration() {
        start();
        binDone(playBin());
        cleanPatches();
        dig();
        plant();
    }
    /// Opens category `c` (0 to 2), carries its picture `picture` (1 to 6, on the page shown) onto
    /// its place, and waits for the done button.
    void decorate(int c, int picture) {
        tap("DecoBg/btn" + std::to_string(c));
        dropOnto(thumb(c, picture), "applieditem" + std::to_string(c + 1));
        advanceTo(h.now() + 1.0 + kFrame);
    }
    static std::string thumb(int c, int picture) {
        return "thumb" + std::to_string(c + 1) + "-" + std::to_string(picture);
    }

    /// Writes docs/screenshots/Garden-<stage>.png when BC_SCREENSHOT_DIR is set.
    void shot(const std::string& stage) {
        const char* dir = std::getenv("BC_SCREENSHOT_DIR");
        if (!dir) return;
        h.step();  // a frame drawn with the latest state
        EXPECT_TRUE(h.screenshot((std::filesystem::path(dir) / ("Garden-" + stage + ".png")).string()));
    }

    double entered = 0;
};

}  // namespace activitytest
