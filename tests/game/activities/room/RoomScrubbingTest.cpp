// The room's rubbing tasks: the dust and the spider scrubbed with two brushes, the picture coloured
// with two pencils. 250 counted moves fill the bar; the move after them finishes the task.
#include "RoomPlay.h"

namespace activitytest {
namespace {

struct ScrubCase {
    const char* name;
    int task;    ///< the task button that starts it
    int pencil;  ///< 1 or 2 for the colouring, 0 for a brush
    const char* target;
    const char* layer;  ///< the node whose opacity steps
    int startOpacity, step, finalOpacity;
    const char* sound;
    double nextAfter;  ///< seconds from the finishing move until the next thing is live
};

/// How the test runner names a case.
void PrintTo(const ScrubCase& c, std::ostream* os) {
    *os << c.name;
}

const ScrubCase kScrubCases[] = {
    {"dust", 4, 0, "dust", "dust", 255, -1, 0, "sounds/level1/dust-clean.mp3", 1.6},
    {"spider", 5, 0, "spider", "spider", 255, -1, 0, "sounds/level1/dust-clean.mp3", 1.6},
    {"redPencil", 7, 1, "dummyPaint", "paining/color1", 0, +1, 255, "sounds/level1/paint-brush.mp3", 1.4},
    {"greenPencil", 7, 2, "dummyPaint", "paining/color2", 0, +1, 255, "sounds/level1/paint-brush.mp3", 2.2},
};

class ScrubTest : public RoomTest, public ::testing::WithParamInterface<ScrubCase> {
  protected:
    /// Rubs the case's tool `moves` counted times over its target (the finger stays down).
    void rub(const ScrubCase& c, int moves) {
        if (c.pencil)
            colourWithPencil(c.pencil, moves);
        else
            scrubWithBrush(c.task, c.target, moves);
    }
    /// True when what follows the case has become live: the next button, or the green pencil.
    bool nextIsLive(const ScrubCase& c) {
        h.clearCalls();
        if (c.pencil == 1) {
            pressOn("pencil2");
            release();
        } else {
            tapButton(c.task + 1);
        }
        return clicks() == 1;
    }
};

TEST_P(ScrubTest, TheMoveAfterAFullBarFinishesTheTaskAndTheNextStepFollows) {
    const ScrubCase& c = GetParam();
    playUpTo(c.task);
    if (c.pencil) tapButton(7, 1.0 + kFrame);
    if (c.pencil == 2) {
        colourWithPencil(1, kFillMoves + 1);
        release();
        h.advance(1.4 + kFrame);
    }
    h.clearCalls();
    rub(c, kFillMoves);
    // One move short: the bar is full, the layer one step from its end, nothing finished.
    EXPECT_EQ(node(c.layer)->opacity(), c.startOpacity + c.step * kFillMoves);
    EXPECT_NEAR(node("bar/bar1")->scaleX(), 1.0, 1e-5);
    EXPECT_TRUE(node("bar")->isVisible());
    EXPECT_TRUE(playedLooped(c.sound));
    EXPECT_EQ(effectCount(c.sound), 1) << "started once for the stroke";
    EXPECT_EQ(effectCount("sounds/completion.mp3"), 0);
    EXPECT_FALSE(node("handHint")->isVisible()) << "hidden once the tool reached its target";

    rubOver(c.target, 1);
    const double done = h.now();
    EXPECT_EQ(effectCount("sounds/completion.mp3"), 1);
    EXPECT_EQ(node(c.layer)->opacity(), c.finalOpacity);
    EXPECT_EQ(node("bar/bar1")->scaleX(), 0);
    EXPECT_FALSE(node("bar")->isVisible());
    for (const char* p : {"dustParticle", "spiderParticle", "paintStar"})
        EXPECT_FALSE(particles(p)->isActive()) << p;
    release();
    advanceTo(done + 0.4 + kFrame);
    if (!c.pencil) {
        EXPECT_FALSE(node(std::string("brush") + (c.task == 4 ? "1" : "2"))->isVisible()) << "back on its button";
        EXPECT_TRUE(node(button(c.task) + "/item")->isVisible());
    }

    advanceTo(done + c.nextAfter - 2 * kFrame);
    EXPECT_FALSE(nextIsLive(c));
    advanceTo(done + c.nextAfter + kFrame);
    EXPECT_TRUE(nextIsLive(c));
}

INSTANTIATE_TEST_SUITE_P(Tools, ScrubTest, ::testing::ValuesIn(kScrubCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomTest, MovesOffTheDustDoNotCountAndALiftedBrushKeepsTheProgress) {
    playUpTo(4);
    pressOn(button(4));
    EXPECT_TRUE(node("brush1")->isVisible());
    EXPECT_FALSE(node(button(4) + "/item")->isVisible()) << "the brush left its button";
    EXPECT_TRUE(node("handHint")->isVisible());
    dragTo({700, 420}, 3);  // the brush follows the finger, far from the dust
    EXPECT_EQ(node("brush1")->position(), (bc::Vec2{700, 420}));
    EXPECT_EQ(node("dust")->opacity(), 255);
    EXPECT_EQ(node("bar/bar1")->scaleX(), 0);

    dragTo(centre("dust"), 1);
    rubOver("dust", 9);
    dragTo({700, 420}, 1);  // off again
    dragTo({720, 400}, 3);
    EXPECT_EQ(node("dust")->opacity(), 245);
    EXPECT_NEAR(node("bar/bar1")->scaleX(), 10.0 / kFillMoves, 1e-6);

    h.clearCalls();
    release();
    EXPECT_FALSE(lockOpen());
    EXPECT_GE(firstStop(), 0) << "the scrub sound stops";
    h.advance(0.2);
    EXPECT_EQ(node("brush1")->position(), (bc::Vec2{896, 186}));
    h.advance(0.2 + kFrame);
    EXPECT_TRUE(lockOpen());
    EXPECT_FALSE(node("brush1")->isVisible());
    EXPECT_TRUE(node(button(4) + "/item")->isVisible());
    EXPECT_GT(node(button(4))->scale(), 1.0f) << "button 4's hint runs again";
    EXPECT_TRUE(node("bar")->isVisible()) << "the progress stays in sight";

    // A new stroke goes on from 10: 241 more counted moves finish the dust.
    scrubWithBrush(4, "dust", kFillMoves + 1 - 10 - 1);
    EXPECT_EQ(effectCount("sounds/completion.mp3"), 0);
    rubOver("dust", 1);
    EXPECT_EQ(effectCount("sounds/completion.mp3"), 1);
}

TEST_F(RoomTest, DirtThatStartsNearlyGoneStopsAtGoneInsteadOfWrappingToOpaque) {
    playUpTo(4);
    node("dust")->setOpacity(3);
    scrubWithBrush(4, "dust", 10);
    EXPECT_EQ(node("dust")->opacity(), 0);
    EXPECT_NEAR(node("bar/bar1")->scaleX(), 10.0 / kFillMoves, 1e-6) << "the moves still count";
}

TEST_F(RoomTest, TheGreenPencilWaitsForTheRedOneAndItsBarStartsFromNothing) {
    playUpTo(7);
    tapButton(7, 1.0 + kFrame);
    h.clearCalls();
    pressOn("pencil2");
    dragOnto("dummyPaint");
    rubOver("dummyPaint", 20);
    release();
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(node("paining/color2")->opacity(), 0);

    colourWithPencil(1, 100);
    release();
    h.advance(0.4 + kFrame);
    EXPECT_EQ(node("pencil1")->position(), (bc::Vec2{446, 94})) << "a lifted pencil goes home";
    colourWithPencil(1, kFillMoves + 1 - 100);
    release();
    h.advance(1.4 + kFrame);
    colourWithPencil(2, 1);
    EXPECT_NEAR(node("bar/bar1")->scaleX(), 1.0 / kFillMoves, 1e-6);
    EXPECT_EQ(node("paining/color1")->opacity(), 255);
    EXPECT_EQ(node("paining/color2")->opacity(), 1);
}

}  // namespace
}  // namespace activitytest
