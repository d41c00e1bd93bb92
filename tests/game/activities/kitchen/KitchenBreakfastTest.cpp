// The breakfast: each object comes a fixed time after the one before, and the fourth item eaten
// brings the level-up popup.
#include "KitchenPlay.h"
#include "engine/Node.h"

namespace activitytest {
namespace {

class KitchenBreakfastTest : public KitchenTest {
  protected:
    /// Plays the cleaning stages right; returns with egg item 0 live.
    void toBreakfast() {
        start();
        playDust();
        playPlates();
        playCabinet();
        playDishes();
    }
};

struct Step {
    const char* object;
    const char* target;  ///< null: the object is tapped
    double gap;          ///< seconds until the next object is live
    const char* sound;   ///< the effect the step starts, `soundAfter` seconds after the drop or tap
    double soundAfter;
    bool looped;
    double stopAfter;    ///< when the step stops every effect (-1: it does not)
    const char* eater;   ///< the child whose "EatingAni" plays at the drop (null: none)
};

constexpr const char kPouring[] = "sounds/pouring-liquid.mp3";
constexpr const char kPlop[] = "sounds/item-put-in-bin.mp3";
constexpr const char kEating[] = "sounds/eating.mp3";
constexpr const char kDrinking[] = "sounds/drinking.mp3";

// In play order; the last step's gap runs to the popup. Items 0 and 2 go to child 1, 1 and 3 to child 0.
const Step kBreakfast[] = {
    {"eggitem0", "pan", 6.0, kPouring, 0.5, true, 3.5, nullptr},
    {"eggitem1", "pan", 4.0, kPlop, 1.5, false, 1.5, nullptr},
    {"eggitem2", nullptr, 9.0, "sounds/vaccume-cleaning.mp3", 0, true, 4.0, nullptr},
    {"teaitem0", "cupBack", 7.0, kPouring, 0.5, true, 4.5, nullptr},
    {"teaitem1", nullptr, 11.5, kPlop, 1.0, false, 6.5, nullptr},
    {"tosteritem0", "tosterback", 3.0, "sounds/dust-put-in-bin.mp3", 0, false, -1, nullptr},
    {"tosteritem1", "tosterback", 3.0, "sounds/dust-put-in-bin.mp3", 0, false, -1, nullptr},
    {"tosteritem2", nullptr, 10.0, "sounds/new-item-come.mp3", 5.0, false, 4.5, nullptr},
    {"EatingBg/item0", "eatingdumm0", 4.0, kEating, 0, false, 2.0, "Ch1"},
    {"EatingBg/item1", "eatingdumm1", 4.0, kEating, 0, false, 2.0, "Ch0"},
    {"EatingBg/item2", "eatingdumm2", 4.5, kDrinking, 0.5, true, 2.5, "Ch1"},
    {"EatingBg/item3", "eatingdumm3", 4.5, kDrinking, 0.5, true, 2.5, "Ch0"},
};

TEST_F(KitchenBreakfastTest, EachObjectComesAfterItsGapAndIsUsedOnce) {
    toBreakfast();
    const size_t count = std::size(kBreakfast);
    for (size_t k = 0; k < count; ++k) {
        const Step& s = kBreakfast[k];
        // The moment of the tap (the press) or of the drop (one move, the frame after the press).
        const double at = h.now() + (s.target ? 2 : 1) * kFrame;
        if (s.target) {
            drop(s.object, s.target, 1);
        } else {
            tap(s.object);
        }
        EXPECT_FALSE(tapLive(s.object)) << s.object << " is used once";
        // The touch that taps or drops is handled a frame before `at`; the step's chain counts from there.
        const double handled = at - kFrame;
        if (s.eater) {
            // The child it is handed to eats, the other one does not.
            expectPlay(s.eater, "EatingAni", handled, 0, false);
            EXPECT_LT(playAfter(std::string(s.eater) == "Ch0" ? "Ch1" : "Ch0", "EatingAni", handled).time, 0);
        }
        advanceTo(at + s.gap - 0.15);
        SCOPED_TRACE(s.object);
        expectEffect(s.sound, handled, s.soundAfter, s.looped);
        if (s.stopAfter >= 0) {
            EXPECT_NEAR(stopAfter(handled), handled + s.stopAfter, kCueSlack) << "the effects stop";
        }
        if (k + 1 == count) {
            EXPECT_EQ(nodeOfType("LevelUp"), nullptr);
            after(at, s.gap);
            EXPECT_NE(nodeOfType("LevelUp"), nullptr);
            break;
        }
        const Step& next = kBreakfast[k + 1];
        EXPECT_FALSE(tapLive(next.object)) << next.object << " before its time";
        after(at, s.gap);
    }
    EXPECT_TRUE(layer()->isTouchBlocked());
    EXPECT_EQ(node("home")->scale(), 0);

    // Both children stop acting as the table comes, when the first item starts its hint.
    const bc::TimelineCall table = playAfter("EatingBg", "EatingAni0", 0);
    ASSERT_GE(table.time, 0);
    EXPECT_TRUE(table.loop);
    for (const char* child : {"Ch0", "Ch1"}) {
        EXPECT_NEAR(playAfter(child, "Empty", 0).time, table.time, 1e-9) << child;
        EXPECT_FALSE(playAfter(child, "Empty", 0).loop) << child;
    }
}

TEST_F(KitchenBreakfastTest, FoodGivenToTheOtherChildGoesBackToTheTable) {
    toBreakfast();
    playEggs();
    playTea();
    playToast();
    const bc::Vec2 home = node("EatingBg/item0")->position();
    pressOn("EatingBg/item0");
    dragOnto("eatingdumm1");
    release();
    after(h.now(), 0.5);
    EXPECT_EQ(node("EatingBg/item0")->position(), home);
    EXPECT_EQ(effectCount("sounds/eating.mp3"), 0);
    drop("EatingBg/item0", "eatingdumm0");
    EXPECT_EQ(effectCount("sounds/eating.mp3"), 1);
}

}  // namespace
}  // namespace activitytest
