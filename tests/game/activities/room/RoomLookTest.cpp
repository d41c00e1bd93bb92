// Each of the room's tasks in progress as the child sees it, taken while playing it right; each picture
// is taken where the task's own state shows (the held object under the finger with the hand over its
// target, the bar as full as the moves made, the animation and the loop of the task running).
#include "RoomPlay.h"

namespace activitytest {
namespace {

TEST_F(RoomTest, ScreenshotOfEveryTaskInProgress) {
    auto expectHeldWithTheHand = [&](const std::string& object) {
        EXPECT_TRUE(node(object)->worldBoundingBox().containsPoint(finger()))
            << object << " follows the finger";
        EXPECT_TRUE(node("handHint")->isVisible()) << "the hand points at the target";
    };
    // `moves` counted moves: the bar shows that part of a full one and the layer has stepped as often.
    auto expectRubbed = [&](const std::string& layer, int moves, int opacity) {
        EXPECT_TRUE(node("bar")->isVisible());
        EXPECT_NEAR(node("bar/bar1")->scaleX(), float(moves) / kFillMoves, 1e-5);
        EXPECT_EQ(node(layer)->opacity(), opacity) << layer;
    };
    const char* stages[] = {"toys", "garbage", "clothes"};
    for (const RoomGroup& g : kRoomGroups) {
        tapButton(g.button, 1.0 + kFrame);
        dropOnto(object(g, 1), g.target);
        h.advance(1.0);
        pressOn(object(g, 2));
        dragTo({finger().x + (centre(g.target).x - finger().x) / 2, finger().y + 40}, 4);
        expectHeldWithTheHand(object(g, 2));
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
    expectRubbed("dust", 140, 255 - 140);
    shot("dust");
    rubOver("dust", kFillMoves + 1 - 140);
    release();
    h.advance(1.6 + kFrame);
    scrubWithBrush(5, "spider", 100);
    expectRubbed("spider", 100, 255 - 100);
    shot("spider");
    rubOver("spider", kFillMoves + 1 - 100);
    release();
    h.advance(1.6 + kFrame);

    tapButton(6, 1.0 + kFrame);
    tapNode("pump");
    h.advance(3.5);
    EXPECT_EQ(h.plays("fillAir").size(), 1u);
    EXPECT_TRUE(playedLooped("sounds/level1/acPump.mp3"));
    shot("air-conditioner");
    h.advance(4.2);

    tapButton(7, 1.0 + kFrame);
    colourWithPencil(1, kFillMoves + 1);
    release();
    h.advance(1.4 + kFrame);
    colourWithPencil(2, 150);
    expectRubbed("paining/color2", 150, 150);
    shot("colouring");
    rubOver("dummyPaint", kFillMoves + 1 - 150);
    release();
    h.advance(2.2 + kFrame);

    tapButton(8, 1.0 + kFrame);
    pressOn("patch");
    dragTo({finger().x - 70, finger().y + 10}, 3);  // on its way, still below the pillow
    expectHeldWithTheHand("patch");
    shot("pillow");
    dragOnto("pillow");
    release();
    h.advance(2.0 + kFrame);
    tapNode("needle");
    h.advance(1.8);
    EXPECT_EQ(h.plays("needleMove").size(), 1u);
    EXPECT_TRUE(playedLooped("sounds/level1/needle.mp3"));
    shot("needle");
    h.advance(5.5);
    EXPECT_NE(nodeOfType("LevelUp"), nullptr);
    shot("finish");
}

}  // namespace
}  // namespace activitytest
