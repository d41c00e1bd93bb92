// The dustbin and basket stages, and a promotion layer opened in the middle of them.
#include "KitchenPlay.h"
#include "engine/Node.h"

namespace activitytest {
namespace {

bool onScreen(bc::Node* n) {
    const bc::Vec2 p = n->position();
    return p.x > 0 && p.x < 960;
}

TEST_F(KitchenTest, DustGoesInInAnyOrderAndOnlyTheDropThatCompletesTheSetOpensTheBasket) {
    start();
    tap("btn0");
    after(h.now(), 1.3333);
    for (int i : {4, 1, 3}) {
        drop("BinBg/item" + std::to_string(i), "Dustbin");  // each taken right after the last drop
        EXPECT_FALSE(node("BinBg/item" + std::to_string(i))->isVisible());
    }
    EXPECT_TRUE(node("BinBg/item0")->isVisible());
    EXPECT_EQ(effectCount("sounds/item-put-in-bin.mp3"), 3);
    after(h.now(), 3.0);

    // The last two pieces 1 s apart: the check of the fourth must not close the bin too.
    drop("BinBg/item0", "Dustbin");
    advanceTo(h.now() + 1.0);
    drop("BinBg/item2", "Dustbin");
    const double last = h.now();
    advanceTo(last + 3.9);
    EXPECT_TRUE(onScreen(node("Dustbin"))) << "the bin leaves only after the last drop's check";
    EXPECT_FALSE(tapLive("btn1"));
    after(last, 5.0);
    EXPECT_FALSE(onScreen(node("Dustbin")));
    tap("btn1");
    after(last, 6.5);
    EXPECT_FALSE(tapLive("btn1")) << "the basket opens once";
    EXPECT_EQ(effectCount("sounds/basket-collect-items.mp3"), 1);
}

TEST_F(KitchenTest, DustLetGoAwayFromTheBinGoesHomeWhileTouchesWait) {
    start();
    tap("btn0");
    after(h.now(), 1.3333);
    const bc::Vec2 home = node("BinBg/item1")->position();
    pressOn("BinBg/item1");
    EXPECT_TRUE(node("hand")->isVisible()) << "the hand points at the bin while a piece is held";
    dragTo({800, 420});
    release();
    const double released = h.now();
    EXPECT_FALSE(node("hand")->isVisible());
    advanceTo(released + 0.35);
    EXPECT_EQ(node("BinBg/item1")->position(), home);
    EXPECT_FALSE(touchReachesStages(kKitchen));
    advanceTo(released + 0.55);
    EXPECT_TRUE(touchReachesStages(kKitchen));
    drop("BinBg/item1", "Dustbin");  // still live
}

TEST_F(KitchenTest, PlatesGoInOneAtATimeAndTouchesWaitDuringEachDrop) {
    start();
    playDust();
    tap("btn1");
    after(h.now(), 1.3333);
    const bc::Vec2 home1 = node("BinBg/plate1")->position();
    EXPECT_FALSE(dropLive("BinBg/plate1", "baksetback"));
    EXPECT_EQ(node("BinBg/plate1")->position(), home1);
    for (int i = 0; i < 3; ++i) {
        drop("BinBg/plate" + std::to_string(i), "baksetback");
        const double dropped = h.now();
        advanceTo(dropped + 2.8);
        EXPECT_FALSE(touchReachesStages(kKitchen)) << "plate " << i;
        if (i < 2) {
            after(dropped, 3.0);
            if (i == 0) {
                EXPECT_FALSE(tapLive("BinBg/plate2"));
            }
        } else {
            advanceTo(dropped + 4.7);  // the drop came a few frames before the finger lifted
            EXPECT_FALSE(tapLive("btn2"));
            after(dropped, 5.0);
            tap("btn2");
        }
    }
}

TEST_F(KitchenTest, TheMoreAppsLayerOpenedBetweenDropsHoldsTheKitchenUntilItCloses) {
    start();
    tap("btn0");
    after(h.now(), 1.3333);
    drop("BinBg/item0", "Dustbin");
    tapNode("apppromotionbtn");
    ASSERT_NE(nodeOfType("GamePlay"), nullptr);
    const double opened = h.now();
    advanceTo(opened + 3.5);  // the drop's check has run while the layer is open
    EXPECT_FALSE(touchReachesStages(kKitchen));
    tapNode("crossbtn");
    advanceTo(opened + 6.0 + 2 * kFrame);  // the next poll sees the layer closed
    EXPECT_TRUE(touchReachesStages(kKitchen));
    for (int i = 1; i < 5; ++i) drop("BinBg/item" + std::to_string(i), "Dustbin");
    after(h.now(), 5.0);
    tap("btn1");
}

}  // namespace
}  // namespace activitytest
