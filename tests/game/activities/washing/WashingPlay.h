// Playing the washing like a child, by node names on the fixed clock: the moves every washing
// scenario shares. Objects are found by path where names repeat ("washingclothBoy/item0").
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../ActivityHarness.h"

namespace activitytest {

inline const std::string kBoy = "washingclothBoy";
inline const std::string kGirl = "washingclothGirl";

inline constexpr const char kCompletion[] = "sounds/completion-sound-1.mp3";

// What a step of a turn starts, counted from the animation that marks the step on the character.
struct TurnCue {
    const char* mark;       ///< the step's animation on the character ("itemDrop3", "MachineRun")
    const char* sound;      ///< an effect it starts, or null
    const char* animation;  ///< an animation it plays on the character, or null
    double after;
    bool looped;
};

// The garments' and supplies' sounds, the door, the water, the powder and the machine's run.
inline const TurnCue kTurnCues[] = {
    {"itemDrop0", "sounds/put-in-basket.mp3", nullptr, 0.5, false},
    {"itemDrop0", kCompletion, nullptr, 1.5, false},
    {"itemDrop2", nullptr, "MachineDoorClose", 4.5, false},
    {"itemDrop2", "sounds/water-in-machine.mp3", nullptr, 6.5, false},
    {"itemDrop3", "sounds/water-pipe.mp3", nullptr, 0.5, true},
    {"itemDrop4", "sounds/surfandwhite-loop.mp3", nullptr, 0.5, true},
    {"itemDrop5", "sounds/surfandwhite-loop.mp3", nullptr, 0.5, true},
    {"MachineRun", "sounds/washing-machine.mp3", nullptr, 0, true},
    {"MachineRun", kCompletion, nullptr, 6.0, false},
    {"MachineRun", nullptr, "MachineStop", 8.0, false},
    {"MachineRun", "sounds/open-door-machine.mp3", nullptr, 8.0, false},
};

class WashingTest : public ActivityTest {
  protected:
    /// Enters the washing and closes the big banner; returns the time the first stage starts.
    double begin() {
        entered = enter(kWashing);
        closeBanner();
        advanceTo(entered + 2.0 + 2 * kFrame);
        const double started = firstEffect("sounds/clotheswashingstr.mp3");
        EXPECT_GE(started, 0) << "the washing has not started";
        return started;
    }

    /// Puts a finger on `name` every other frame until the press picks it up (it follows the finger's
    /// first small move); returns the time of that press, the finger still down. Fails after `limit`
    /// seconds. (A click alone proves nothing: a touch the scene refuses still clicks on the banner.)
    double pickUpWhenLive(const std::string& name, double limit = 20) {
        bc::Node* object = node(name);
        if (!object) return -1;
        const double until = h.now() + limit;
        while (h.now() < until) {
            const double at = h.now();
            pressOn(name);
            dragTo(finger() + bc::Vec2{1, 0}, 1);
            if (object->position() == finger()) return at;
            release();
        }
        ADD_FAILURE() << name << " never became live";
        return -1;
    }

    /// Taps `name` every other frame until `sound` is played within `delay` seconds of the tap;
    /// returns the time of that tap.
    double tapWhenLive(const std::string& name, const std::string& sound, double limit = 20) {
        const double until = h.now() + limit;
        while (h.now() < until) {
            const int before = effectCount(sound);
            const double at = h.now();
            pressOn(name);
            release();
            if (effectCount(sound) > before) return at;
        }
        ADD_FAILURE() << name << " never reacted";
        return -1;
    }

    /// With the object held: one move onto `target` (a drop there is made on that frame) and the finger
    /// lifted; returns the time of the move.
    double dropHeldOnto(const std::string& target) {
        const double at = h.now();
        dragOnto(target, 1);
        release();
        return at;
    }

    /// The target of a character's item: the door for the garments, then the inlet and the drawer.
    static std::string targetOf(const std::string& who, int item) {
        return who + "/dummy" + std::to_string(item < 3 ? 0 : item - 2);
    }

    /// Plays a character's turn from its first garment waiting to the tap on the start button; the
    /// time from each drop to the next thing going live goes to `waits`. Returns the tap's time.
    double playTurn(const std::string& who, std::vector<double>* waits = nullptr) {
        double dropped = -1;
        for (int i = 0; i < 6; ++i) {
            const double live = pickUpWhenLive(who + "/item" + std::to_string(i));
            if (waits && dropped >= 0) waits->push_back(live - dropped);
            dropped = dropHeldOnto(targetOf(who, i));
        }
        const double tapped = tapWhenLive(who + "/item6", "sounds/washing-machine.mp3");
        if (waits) waits->push_back(tapped - dropped);
        return tapped;
    }

    /// Hangs the six clothes on their places from cloth 0 waiting; returns the time of the last drop.
    double playDrying() {
        double dropped = -1;
        for (int i = 0; i < 6; ++i) {
            pickUpWhenLive("cloth" + std::to_string(i));
            dropped = dropHeldOnto("dummy" + std::to_string(i));
        }
        return dropped;
    }

    /// Lays garment `j` on the board and sprays it, from the garment waiting; returns the spray time.
    double layAndSpray(int j) {
        pickUpWhenLive("ironBg/pressitem" + std::to_string(j));
        const double laid = dropHeldOnto("ironBg/pressdummy" + std::to_string(j));
        advanceTo(laid + 3.5 + 2 * kFrame);
        const double sprayed = h.now();
        pressOn("ironBg/handshower");
        release();
        return sprayed;
    }

    /// Irons garment `j` from the iron waiting: picks the iron up and rubs until the garment is done;
    /// returns the time of the finishing move.
    double ironGarment(int j) {
        pickUpWhenLive("ironBg/iron");
        rubOver("ironBg/pressdummy" + std::to_string(j), 241);
        const double finished = h.now() - kFrame;
        release();
        return finished;
    }

    /// The cues of `who`'s turn, played; the boy's supplies end with the completion cue at once, the
    /// girl's a second later.
    void expectTurnCues(const std::string& who, bool boy) {
        auto mark = [&](const std::string& animation) {
            const double at = playAfter(who, animation, 0).time;
            EXPECT_GE(at, 0) << animation << " on " << who;
            return at;
        };
        for (const TurnCue& c : kTurnCues) {
            SCOPED_TRACE(std::string(c.mark) + " of " + who);
            if (c.sound) expectEffect(c.sound, mark(c.mark), c.after, c.looped);
            if (c.animation) expectPlay(who, c.animation, mark(c.mark), c.after, c.looped);
        }
        EXPECT_TRUE(playAfter(who, "MachineRun", 0).loop) << "the machine's run loops";
        for (const char* supply : {"itemDrop3", "itemDrop4", "itemDrop5"}) {
            const double dropped = mark(supply);
            EXPECT_NEAR(stopAfter(dropped), dropped + 4.5, kCueSlack) << supply << ": the pouring stops";
            expectEffect(kCompletion, dropped, boy ? 4.5 : 5.5, false);
        }
        // Six seconds into the run the machine stops and is held at rest, the clean clothes in the drum.
        const double run = mark("MachineRun");
        EXPECT_NEAR(stopAfter(run), run + 6.0, kCueSlack) << "the machine's sound stops";
        double held = -1;
        for (const bc::TimelineCall& c : h.animations())
            if (c.what == "goto" && c.node == who && c.frame == 1330 && c.time >= run) {
                held = c.time;
                break;
            }
        EXPECT_NEAR(held, run + 6.0, kCueSlack) << who << " is not held at frame 1330";
    }

    double entered = 0;  ///< when the washing was entered

    bc::Node* ironOf(const std::string& name) { return node("ironBg/" + name); }

    /// Writes the frame as Washing-<stage>.png to BC_SCREENSHOT_DIR when it is set (docs/screenshots
    /// is made that way), otherwise to the run's data folder.
    void shot(const std::string& stage) {
        h.step();
        const char* dir = std::getenv("BC_SCREENSHOT_DIR");
        const std::filesystem::path out =
            std::filesystem::path(dir ? dir : h.dataDir()) / ("Washing-" + stage + ".png");
        ASSERT_TRUE(h.screenshot(out.string()));
        EXPECT_GT(std::filesystem::file_size(out), 10000u) << "a real picture, not an empty frame";
    }
};

}  // namespace activitytest
