// Each of the room's tasks in progress as the child sees it, taken while playing it right.
#include "RoomPlay.h"

namespace activitytest {
namespace {

// Plays all eight tasks right and in order, pausing partway through each to save a picture, and
// ends with one of the finish. The split moves and waits add up to at least what the fixture's own
// helpers use, so the next task is live in time. The only checks are those inside shot(), which
// also steps one frame.
TEST_F(RoomTest, ScreenshotOfEveryTaskInProgress) {
    const char* stages[] = {"toys", "garbage", "clothes"};
    for (const RoomGroup& g : kRoomGroups) {
        tapButton(g.button, 1.0 + kFrame);
        dropOnto(object(g, 1), g.target);
        h.advance(1.0);
        pressOn(object(g, 2));
        // Stops halfway across to the target; the finger stays down, so the drag after the picture
        // completes the same carry.
        dragTo({finger().x + (centre(g.target).x - finger().x) / 2, finger().y + 40}, 4);
        shot(stages[g.button - 1]);
        dragOnto(g.target);
        release();
        h.advance(1.0);
        for (int k = 3; k <= 4; ++k) {
            dropOnto(object(g, k), g.target);
            h.advance(k < 4 ? 1.0 : 2.7);
        }
    }
    scrubWithBrush(4, "dust", 140);
    shot("dust");
    // The remaining 111 moves make 251 in all, the last one finishing the task.
    rubOver("dust", kFillMoves + 1 - 140);
    release();
    h.advance(1.6 + kFrame);
    scrubWithBrush(5, "spider", 100);
    shot("spider");
    rubOver("spider", kFillMoves + 1 - 100);
    release();
    h.advance(1.6 + kFrame);

    tapButton(6, 1.0 + kFrame);
    tapNode("pump");
    h.advance(3.5);
    shot("air-conditioner");
    h.advance(4.2);

    tapButton(7, 1.0 + kFrame);
    colourWithPencil(1, kFillMoves + 1);
    release();
    h.advance(1.4 + kFrame);
    colourWithPencil(2, 150);
    shot("colouring");
    rubOver("dummyPaint", kFillMoves + 1 - 150);
    release();
    h.advance(2.2 + kFrame);

    tapButton(8, 1.0 + kFrame);
    pressOn("patch");
    dragTo({finger().x - 70, finger().y + 10}, 3);  // on its way, still below the pillow
    shot("pillow");
    dragOnto("pillow");
    release();
    h.advance(2.0 + kFrame);
    tapNode("needle");
    h.advance(1.8);
    shot("needle");
    // 7.3 s after the needle tap in all, past the 5.5333 s the popup takes.
    h.advance(5.5);
    shot("finish");
}

}  // namespace
}  // namespace activitytest
