// The garden's cleaning stages played on the fixed clock: the bin, the grass and the dirt rubbed away,
// and the two digging steps.
#include "GardenPlay.h"

namespace activitytest {
namespace {

constexpr char kDropSound[] = "sounds/item-put-in-bin.mp3";
constexpr char kDoneSound[] = "sounds/completion-sound-1.mp3";
constexpr char kCutterSound[] = "sounds/grass-machine.mp3";
constexpr char kBrushSound[] = "sounds/cleaning-brush.mp3";
constexpr char kDigSound[] = "sounds/paint-brush.mp3";

TEST_F(GardenTest, TheBinTakesTheLitterInAnyOrderAndBlocksTouchesAfterEveryDrop) {
    start();
    EXPECT_FALSE(picksUp("BinBg/item4")) << "no litter is live before the bin tool is tapped";
    const double tapped = h.now();
    const int clicks = effectCount(kActivityClickSound);
    tap("btn0");
    ASSERT_EQ(effectCount(kActivityClickSound), clicks + 1) << "the bin tool clicks";
    advanceTo(tapped + 1.3);
    EXPECT_FALSE(picksUp("BinBg/item4")) << "the litter goes live 1.3333 s after the tap";
    advanceTo(tapped + 1.3333 + kFrame);
    expectPlay("BinBg", "DustBinCome", tapped, 0.3333, false);
    expectPlay("BinBg", "dustbinitemAni", tapped, 1.3333, true);

    // Each litter number from 0 to 8 comes once and out of sequence, so nothing may depend on the
    // order; the ninth drop, whichever item it is, ends the stage.
    const std::vector<int> order = {8, 3, 0, 5, 1, 7, 2, 6, 4};
    for (size_t d = 0; d < order.size(); ++d) {
        const std::string item = "BinBg/item" + std::to_string(order[d]);
        dropOnto(item, "BinBg/Dustbin");
        const double dropped = lastEffect(kDropSound);
        ASSERT_EQ(effectCount(kDropSound), static_cast<int>(d + 1)) << item << " went in";
        expectPlay("Dustbin", "itemDrop" + std::to_string(order[d]), dropped, 0, false);
        EXPECT_FALSE(seen(item));
        if (d + 1 == order.size()) break;
        // Looking two frames before and one frame after the due time pins the moment without
        // demanding an exact frame; the other waits here are bracketed the same way.
        advanceTo(dropped + 3.0 - 2 * kFrame);
        EXPECT_FALSE(touchReachesStages(kGarden)) << "touches stay blocked for 3 s after drop " << d + 1;
        advanceTo(dropped + 3.0 + kFrame);
        EXPECT_TRUE(touchReachesStages(kGarden)) << "and are taken again after drop " << d + 1;
    }

    const double last = lastEffect(kDropSound);
    advanceTo(last + 5.0 - 2 * kFrame);
    EXPECT_NEAR(lastEffect(kDoneSound), last + 1.0, kFrame / 2) << "a cheer 1 s after the drop";
    EXPECT_FALSE(picksUp("btn1")) << "the cutter waits 5 s after the ninth drop";
    // RemoveBin started at 4 s, so by now it has had almost 1 s to carry the bin past the right
    // edge at 960.
    EXPECT_GT(node("BinBg/Dustbin")->position().x, 960) << "the dustbin has left";
    advanceTo(last + 5.0 + kFrame);
    expectPlay("BinBg", "RemoveBin", last, 4.0, false);
    expectPlay(node("btn1")->parent()->name(), "btnAni1", last, 5.0, true);
    pressOn("btn1");
    // The press itself steps one frame, so the click lies one frame back; a tolerance of half a
    // frame admits no other frame.
    EXPECT_NEAR(lastEffect(kActivityClickSound), h.now() - kFrame, kFrame / 2);
    EXPECT_FLOAT_EQ(node("btn1")->scale(), 0.7f) << "the cutter is held, scaled up";
}

TEST_F(GardenTest, LitterLetGoAwayFromTheBinGlidesHomeAndBlocksTouchesForHalfASecond) {
    start();
    tap("btn0");
    advanceTo(h.now() + 1.3333 + kFrame);
    const bc::Vec2 home = node("BinBg/item0")->position();
    pressOn("BinBg/item0");
    dragTo({480, 420});
    h.clearCalls();
    release();
    const double released = h.now() - kFrame;
    EXPECT_EQ(stops().size(), 1u) << "letting go stops the sounds";
    // The glide takes 0.3 s and the block 0.5 s, so the item is at rest before it can be picked up
    // again.
    advanceTo(released + 0.3 + kFrame);
    EXPECT_EQ(node("BinBg/item0")->position(), home);
    advanceTo(released + 0.5 - 2 * kFrame);
    EXPECT_FALSE(touchReachesStages(kGarden));
    advanceTo(released + 0.5 + kFrame);
    EXPECT_TRUE(picksUp("BinBg/item0")) << "the item is live again";
}

struct Patch {
    const char* tool;
    const char* patch;
    const char* next;  ///< the tool that goes live after it
    // Scale of the tool while it lies in the tool bar; a held tool is larger, which is how the
    // test tells the two apart.
    float restScale;
};

/// How the test runner names a case.
void PrintTo(const Patch& c, std::ostream* os) {
    *os << c.tool << " over " << c.patch;
}

class PatchTest : public GardenTest, public ::testing::WithParamInterface<Patch> {};

// Each move over the patch takes 1 from its opacity, starting at 255. dragOnto makes the first
// move and rubOver the rest, so kRubMovesToFill moves leave 20, which makes the full count 235;
// the next move does not go to 19 but straight to 0 and finishes the patch.
TEST_P(PatchTest, APatchFadesOneStepAMoveAndTheMoveAfterTheFullCountFinishesIt) {
    const Patch& p = GetParam();
    start();
    binDone(playBin());
    // The brush goes live only 3 s after the grass is finished, so the dirt case has to clear the
    // grass first.
    if (std::string(p.tool) == "btn2") {
        rubAway("btn1", "grass");
        release();
        advanceTo(h.now() + 3.0);
    }
    pressOn(p.tool);
    dragOnto(p.patch, 1);
    rubOver(p.patch, kRubMovesToFill - 1);
    EXPECT_EQ(opacityOf(p.patch), 20) << "one move short";
    EXPECT_GT(node(p.tool)->scale(), p.restScale) << "still held";
    const int done = effectCount(kDoneSound);

    rubOver(p.patch, 1);
    const double finished = h.now() - kFrame;
    EXPECT_EQ(opacityOf(p.patch), 0);
    EXPECT_FLOAT_EQ(node(p.tool)->scale(), p.restScale);
    EXPECT_FALSE(seen("btn1/grass"));
    EXPECT_FALSE(seen("btn2/dust"));
    rubOver(p.patch, 3);
    EXPECT_EQ(opacityOf(p.patch), 0) << "the tool is no longer held";
    release();
    EXPECT_EQ(effectCount(kDoneSound), done);
    advanceTo(finished + 1.0 + kFrame);
    EXPECT_NEAR(lastEffect(kDoneSound), finished + 1.0, kFrame / 2);
    advanceTo(finished + 3.0 - 2 * kFrame);
    EXPECT_FALSE(picksUp(p.next));
    advanceTo(finished + 3.0 + kFrame);
    EXPECT_TRUE(picksUp(p.next));
}

INSTANTIATE_TEST_SUITE_P(GrassAndDirt, PatchTest,
                         ::testing::Values(Patch{"btn1", "grass", "btn2", 0.26f},
                                           Patch{"btn2", "dust", "btn3", 0.25f}),
                         [](const auto& info) { return std::string(info.param.patch); });

TEST_F(GardenTest, TheCutterSoundRunsOnlyOverTheGrassAndAnEarlyReleaseKeepsTheFade) {
    start();
    binDone(playBin());
    pressOn("btn1");
    dragOnto("grass", 1);
    EXPECT_TRUE(seen("btn1/grass")) << "clippings fly while it cuts";
    rubOver("grass", 49);
    EXPECT_EQ(effectCount(kCutterSound), 1) << "one looped sound for the whole stroke";
    EXPECT_EQ(h.calls("effect").back().value, 1) << "looped";

    const size_t stopped = stops().size();
    dragTo({480, 450}, 1);
    EXPECT_EQ(stops().size(), stopped + 1) << "off the grass the sound stops at once";
    EXPECT_FALSE(seen("btn1/grass"));
    dragOnto("grass", 1);
    EXPECT_EQ(effectCount(kCutterSound), 2) << "and starts again over it";
    // Moves over the grass so far: 1 + 49 before leaving and 1 on return, 51 in all. The move away
    // from it wears nothing.
    EXPECT_EQ(opacityOf("grass"), 255 - 51);

    release();
    const double released = h.now() - kFrame;
    advanceTo(released + 0.3 + kFrame);
    EXPECT_FLOAT_EQ(node("btn1")->scale(), 0.26f);
    EXPECT_EQ(node("btn1")->position(), (bc::Vec2{540, 572})) << "back in the tool bar";
    EXPECT_EQ(opacityOf("grass"), 255 - 51) << "the grass keeps its fade";
    pressOn("btn1");
    dragOnto("grass", 1);
    // 51 moves were kept, coming back onto the grass adds 1, and these bring the total to one more
    // than kRubMovesToFill, the move that finishes the patch.
    rubOver("grass", kRubMovesToFill - 51);
    EXPECT_EQ(opacityOf("grass"), 0) << "the stroke goes on from where the last one stopped";
}

TEST_F(GardenTest, TheBrushSoundsOnEveryFortiethMoveAndLeavingTheDirtStartsTheCountAgain) {
    start();
    binDone(playBin());
    rubAway("btn1", "grass");
    release();
    advanceTo(h.now() + 3.0);

    pressOn("btn2");
    dragOnto("dust", 1);
    rubOver("dust", 38);
    EXPECT_EQ(effectCount(kBrushSound), 0) << "39 moves";
    rubOver("dust", 1);
    EXPECT_EQ(effectCount(kBrushSound), 1) << "the 40th";
    // Leaves the sound's count at 30. Were it kept while the brush is away, the sound would come
    // on the tenth move after the return, well inside the 39 silent moves below.
    rubOver("dust", 30);
    dragTo({480, 450}, 1);
    dragOnto("dust", 1);
    rubOver("dust", 38);
    EXPECT_EQ(effectCount(kBrushSound), 1) << "39 moves since the brush came back";
    rubOver("dust", 1);
    EXPECT_EQ(effectCount(kBrushSound), 2);
    // 40 + 30 + 40 moves: the sound's count starts again, the wear does not.
    EXPECT_EQ(opacityOf("dust"), 255 - 110) << "every move over the dirt wears it";
}

TEST_F(GardenTest, TheHoleIsDugInTwoStepsWithTheToolAwayWhileItDigs) {
    start();
    binDone(playBin());
    cleanPatches();
    const bc::Vec2 home = node("btn3")->position();

    pressOn("btn3");
    EXPECT_NEAR(lastEffect(kActivityClickSound), h.now() - kFrame, kFrame / 2) << "the first pick-up clicks";
    h.clearCalls();
    dragOnto("dighole0");
    release();
    EXPECT_FALSE(seen("btn3")) << "the tool is away while the hole is dug";
    EXPECT_EQ(node("btn3")->position(), home);
    // The digging: two 2.5 s sounds, the tool back, a cheer 0.3333 s later, the second dig 1.5 s after.
    ASSERT_TRUE(h.calls("effect").empty()) << "the digging sound starts 0.5 s after the tool meets the hole";
    advanceTo(h.now() + 7.0);
    std::vector<double> digs;
    for (const auto& c : h.calls("effect"))
        if (c.argument == kDigSound) digs.push_back(c.time);
    ASSERT_EQ(digs.size(), 2u);
    // The meeting of tool and hole leaves no entry of its own, so it is worked back from the first
    // sound, which follows it by 0.5 s; the times below count from it.
    const double overlap = digs[0] - 0.5;
    // Sound from 0.5 to 3.0, a pause of 0.5 s, then sound from 3.5 to 6.0.
    EXPECT_NEAR(digs[1], overlap + 3.5, kFrame / 2);
    for (const auto& c : h.calls("effect")) {
        if (c.argument == kDigSound) {
            EXPECT_EQ(c.value, 1) << "the digging sound loops until it is stopped";
        }
    }
    const std::string garden = node("btn3")->parent()->name();
    expectPlay(garden, "DiggingWorking0", overlap, 0, false);
    // These indexes count from the clearing before the drag, so letting go of the tool after it
    // met the hole must add no stop of its own.
    ASSERT_GE(stops().size(), 2u);
    EXPECT_NEAR(stops()[0], overlap + 3.0, kFrame / 2);
    EXPECT_NEAR(stops()[1], overlap + 6.0, kFrame / 2);
    EXPECT_TRUE(seen("btn3")) << "back once the sounds end";
    EXPECT_NEAR(lastEffect(kDoneSound), overlap + 6.3333, kFrame);

    // 7.8333 is the cheer at 6.3333 plus 1.5 s. A tool that is not live stays at home when the
    // finger moves off, which is what the next lines look at.
    advanceTo(overlap + 7.8333 - 2 * kFrame);
    pressOn("btn3");
    dragTo({480, 450}, 1);
    EXPECT_EQ(node("btn3")->position(), home) << "the second dig is not live yet";
    release();
    advanceTo(overlap + 7.8333 + kFrame);
    expectPlay(garden, "btnAniAgain3", overlap, 7.8333, true);
    const int clicksBefore = effectCount(kActivityClickSound);
    pressOn("btn3");
    dragTo({480, 450}, 1);
    EXPECT_EQ(node("btn3")->position(), (bc::Vec2{480, 450})) << "held for the second hole";
    EXPECT_EQ(effectCount(kActivityClickSound), clicksBefore) << "the second pick-up makes no click";
    dragOnto("dighole0");
    release();
    EXPECT_FALSE(seen("btn3"));
    advanceTo(h.now() + 1.0);
    // Stays -1 if no second dig is found, and the check after the loop then ends the test before
    // any time is derived from it. The first dig's sounds lie at 0.5 and 3.5 s, so the limit of 8
    // s lets only the second dig through.
    double overlap2 = -1;
    for (const auto& c : h.calls("effect"))
        if (c.argument == kDigSound && c.time > overlap + 8) {
            overlap2 = c.time - 0.5;
            break;
        }
    ASSERT_GT(overlap2, 0);
    advanceTo(overlap2 + 9.8333 - 2 * kFrame);
    EXPECT_GT(node("btn0")->position().y, 640) << "the tool bar has left";
    EXPECT_FALSE(picksUp("flowerBg/floweritem0")) << "flower item 0 is live 9.8333 s after the second dig";
    advanceTo(overlap2 + 9.8333 + kFrame);
    expectPlay(garden, "DiggingWorking1", overlap2, 0, false);
    // The steps follow one another by 1 s: tool bar leaving at 7.8333, flower item 0 coming at
    // 8.8333, live at 9.8333.
    expectPlay(garden, "RemoveButton", overlap2, 7.8333, false);
    expectPlay("flowerBg", "floweritemCome0", overlap2, 8.8333, false);
    expectPlay("flowerBg", "floweritemAni0", overlap2, 9.8333, true);
    EXPECT_NEAR(lastEffect("sounds/put-seedsstr.mp3"), overlap2 + 9.8333, kFrame);
    EXPECT_TRUE(picksUp("flowerBg/floweritem0"));
}

}  // namespace
}  // namespace activitytest
