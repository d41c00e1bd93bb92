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
};

// In play order; the last step's gap runs to the popup.
const Step kBreakfast[] = {
    {"eggitem0", "pan", 6.0},
    {"eggitem1", "pan", 4.0},
    {"eggitem2", nullptr, 9.0},
    {"teaitem0", "cupBack", 7.0},
    {"teaitem1", nullptr, 11.5},
    {"tosteritem0", "tosterback", 3.0},
    {"tosteritem1", "tosterback", 3.0},
    {"tosteritem2", nullptr, 10.0},
    {"EatingBg/item0", "eatingdumm0", 4.0},
    {"EatingBg/item1", "eatingdumm1", 4.0},
    {"EatingBg/item2", "eatingdumm2", 4.5},
    {"EatingBg/item3", "eatingdumm3", 4.5},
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
        advanceTo(at + s.gap - 0.15);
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
