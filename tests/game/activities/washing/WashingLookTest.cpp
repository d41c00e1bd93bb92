// The washing played through once with a picture of every stage; the pictures in docs/screenshots
// come from here (BC_SCREENSHOT_DIR=$PWD/docs/screenshots ... --gtest_filter='WashingTest.Screenshot*').
#include "WashingPlay.h"

namespace activitytest {
namespace {

// Stages to be pictured midway are played move by move, because the shared helpers run from
// pick-up to drop without a pause; the others use the helpers. Each picture also steps the clock
// one frame.
TEST_F(WashingTest, ScreenshotOfEveryStage) {
    begin();
    pickUpWhenLive(kBoy + "/item0");
    dragTo({330, 200}, 4);
    shot("boy-garment");
    dragOnto(targetOf(kBoy, 0), 2);
    release();
    for (int i = 1; i < 4; ++i) {
        pickUpWhenLive(kBoy + "/item" + std::to_string(i));
        dropHeldOnto(targetOf(kBoy, i));
    }
    // The water runs from about 0.5 s to 5.5 s after the hose is dropped, so 2 s lands in the
    // middle of it.
    h.advance(2);
    shot("boy-water");
    pickUpWhenLive(kBoy + "/item4");
    dropHeldOnto(targetOf(kBoy, 4));
    h.advance(2);
    shot("boy-powder");
    pickUpWhenLive(kBoy + "/item5");
    dropHeldOnto(targetOf(kBoy, 5));
    const double tapped = tapWhenLive(kBoy + "/item6", "sounds/washing-machine.mp3");
    h.advance(3);
    shot("machine-run");
    // Late enough for the finished machine, yet before the girl's first garment goes live 15 s
    // after the tap.
    advanceTo(tapped + 10.5);
    shot("machine-done");

    pickUpWhenLive(kGirl + "/item0");
    dropHeldOnto(targetOf(kGirl, 0));
    pickUpWhenLive(kGirl + "/item1");
    dragTo({330, 200}, 4);
    shot("girl-turn");
    dragOnto(targetOf(kGirl, 1), 2);
    release();
    for (int i = 2; i < 6; ++i) {
        pickUpWhenLive(kGirl + "/item" + std::to_string(i));
        dropHeldOnto(targetOf(kGirl, i));
    }
    tapWhenLive(kGirl + "/item6", "sounds/washing-machine.mp3");

    for (int i = 0; i < 6; ++i) {
        pickUpWhenLive("cloth" + std::to_string(i));
        if (i == 3) {
            dragTo({finger().x + 60, finger().y + 150}, 4);
            shot("drying");
        }
        dropHeldOnto("dummy" + std::to_string(i));
    }

    pickUpWhenLive("ironBg/pressitem0");
    dragTo({400, 260}, 4);
    shot("ironing-lay");
    dragOnto("ironBg/pressdummy0", 2);
    release();
    // The bottle ignores taps until its hint, 3.5 s after the garment is laid.
    advanceTo(h.now() + 3.6);
    pressOn("ironBg/handshower");
    release();
    h.advance(1.5);
    shot("ironing-spray");
    // With the 1.5 s before the picture this makes 7.1 s, just past the 7 s the iron needs to go
    // live after the spray.
    h.advance(5.6);
    pickUpWhenLive("ironBg/iron");
    rubOver("ironBg/pressdummy0", 150);
    shot("ironing-iron");
    // 150 + 91 = 241 moves: 240 build up the pressed look and the last one finishes the garment.
    rubOver("ironBg/pressdummy0", 91);
    release();
    for (int j = 1; j < 3; ++j) {
        layAndSpray(j);
        ironGarment(j);
    }
    // The popup opens 4 s after the third garment is finished.
    h.advance(6);
    ASSERT_NE(nodeOfType("LevelUp"), nullptr);
    shot("finish");
}

}  // namespace
}  // namespace activitytest
