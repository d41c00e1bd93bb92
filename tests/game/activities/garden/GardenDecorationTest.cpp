// The garden's last stages on the fixed clock: the three flower items and the growing, the paged grid
// of decoration pictures, the done button and the finish; and one whole visit played right.
#include "GardenPlay.h"

namespace activitytest {
namespace {

// The bin plays this same file for its litter, so a search for planting sounds has to start after
// the bin stage.
constexpr char kPlantSound[] = "sounds/item-put-in-bin.mp3";
constexpr char kShowerSound[] = "sounds/shower.mp3";

/// Times of every effect `file` played after `since`.
std::vector<double> effectTimes(bc::Harness& h, const std::string& file, double since = 0) {
    // Keeps the order of the call log. The comparison is strict, so an effect logged exactly at
    // `since` is left out, and the default 0 takes in everything after the clock's start.
    std::vector<double> times;
    for (const auto& c : h.calls("effect"))
        if (c.argument == file && c.time > since) times.push_back(c.time);
    return times;
}

// Each drop time is worked back from the first sound the drop causes, which comes 0.5 s later, and
// every later moment is measured from it. That way the frames spent on dragging do not shift the
// expected times.
TEST_F(GardenTest, TheFlowerItemsGoInOneAfterAnotherAndTheFlowersGrowBeforeTheCategoriesOpen) {
    start();
    binDone(playBin());
    cleanPatches();
    dig();

    // Items 0 and 1: two rounds of planting, a cheer, then the next item with its voice 6.5 s on.
    const char* voices[] = {"sounds/put-seedsstr.mp3", "sounds/give-water.mp3"};
    for (int k = 0; k < 2; ++k) {
        // Taken anew for each item, so the sounds of the litter and of the item before are not
        // counted as this item's planting.
        const double before = h.now();
        dropOnto("flowerBg/floweritem" + std::to_string(k), "dighole0");
        // Four seconds take in both rounds, at 0.5 s and 3.0 s after the drop, and still end
        // before the next item at 6.5 s.
        advanceTo(h.now() + 4.0);
        const auto planting = effectTimes(h, kPlantSound, before);
        ASSERT_EQ(planting.size(), 2u) << "item " << k;
        const double dropped = planting[0] - 0.5;
        EXPECT_NEAR(planting[1], dropped + 3.0, kFrame / 2);
        const std::string next = "flowerBg/floweritem" + std::to_string(k + 1);
        // Two frames early and one frame late bracket the 6.5 s mark, so an item that turns live
        // too soon fails as surely as one that comes too late.
        advanceTo(dropped + 6.5 - 2 * kFrame);
        EXPECT_FALSE(touchReachesStages(kGarden)) << "busy until the next item is live";
        advanceTo(dropped + 6.5 + kFrame);
        EXPECT_NEAR(lastEffect(voices[k]), dropped + 6.5, kFrame / 2);
        EXPECT_TRUE(seen(next));
    }

    // Item 2 waters the hole; the flowers grow; 14.5 s of blocked touches, then 2 s with nothing live.
    const double before = h.now();
    dropOnto("flowerBg/floweritem2", "dighole0");
    advanceTo(h.now() + 1.0);
    ASSERT_EQ(effectTimes(h, kShowerSound, before).size(), 1u);
    const double dropped = effectTimes(h, kShowerSound, before)[0] - 0.5;
    advanceTo(dropped + 7.5 + kFrame);
    EXPECT_NEAR(lastEffect("sounds/when-flowers-bloom.mp3"), dropped + 7.5, kFrame / 2);
    advanceTo(dropped + 11.0);
    EXPECT_GT(node("flowerBg/flower1")->scale(), 0.5f) << "the flowers grow";
    advanceTo(dropped + 14.5 - 2 * kFrame);
    EXPECT_FALSE(touchReachesStages(kGarden));
    advanceTo(dropped + 14.5 + kFrame);
    EXPECT_TRUE(touchReachesStages(kGarden));
    // The touch gets through from 14.5 s on, but the category must still ignore it. The closed
    // grid tells these two states apart, which touchReachesStages alone cannot.
    tap("DecoBg/btn0");
    EXPECT_FALSE(seen("DecoBg/grid")) << "no category is live before 16.5 s";
    EXPECT_EQ(node("camera")->scale(), 0);
    advanceTo(dropped + 16.5 + kFrame);
    EXPECT_EQ(node("camera")->scale(), 1) << "the camera is offered with the categories";
    tap("DecoBg/btn0");
    EXPECT_TRUE(seen("DecoBg/grid"));
}

// Plays every earlier stage before each test, so a test starts with the categories live, the grid
// closed and no picture placed. A change in the timing of an earlier stage can therefore fail
// these tests too.
class DecorationTest : public GardenTest {
  protected:
    void SetUp() override {
        GardenTest::SetUp();
        playToDecoration();
    }
    /// The pictures of the grid that show, as "thumb<c>-<n>" names.
    std::vector<std::string> shown() {
        // Goes by category, then by picture, so the result can be compared with a plain list. A
        // picture under a hidden grid is left out, because seen() asks for visibility in the whole
        // tree.
        std::vector<std::string> names;
        for (int c = 0; c < 3; ++c)
            for (int n = 1; n <= 6; ++n)
                if (seen(thumb(c, n))) names.push_back(thumb(c, n));
        return names;
    }
    // Walks the tree below `from`, or the whole running scene when it is null, and counts every
    // popup. A plain search for one node would not notice a second popup from a finish that ran
    // twice.
    int levelUps(bc::Node* from = nullptr) {
        if (!from) from = h.director().runningScene();
        int count = std::string(from->typeName()) == "LevelUp" ? 1 : 0;
        for (const auto& child : from->children()) count += levelUps(child.get());
        return count;
    }
};

TEST_F(DecorationTest, TheGridShowsOneCategoryPageAtATimeAndItsPagesWrapBothWays) {
    using V = std::vector<std::string>;
    EXPECT_FALSE(seen("DecoBg/grid")) << "closed until a category is tapped";
    // The earlier stages may have stopped effects as well, so only the growth from here on is
    // compared.
    const size_t stopped = stops().size();
    tap("DecoBg/btn0");
    EXPECT_EQ(shown(), (V{"thumb1-1", "thumb1-2", "thumb1-3"}));
    EXPECT_EQ(stops().size(), stopped + 1) << "opening the grid stops the sounds";
    tap("girdbtn1");
    EXPECT_EQ(shown(), (V{"thumb1-4", "thumb1-5", "thumb1-6"}));
    EXPECT_EQ(stops().size(), stopped + 2) << "and so does turning a page";
    tap("girdbtn1");
    EXPECT_EQ(shown(), (V{"thumb1-1", "thumb1-2", "thumb1-3"})) << "next wraps to the first page";
    tap("girdbtn2");
    EXPECT_EQ(shown(), (V{"thumb1-4", "thumb1-5", "thumb1-6"})) << "previous wraps to the last page";
    tap("DecoBg/btn2");
    EXPECT_EQ(shown(), (V{"thumb3-4", "thumb3-5", "thumb3-6"})) << "another category, same page, at once";
    // Leads back from pictures 4 to 6 to pictures 1 to 3, so the next category must open on the
    // first page: the page belongs to the grid, not to a category.
    tap("girdbtn2");
    tap("DecoBg/btn1");
    EXPECT_EQ(shown(), (V{"thumb2-1", "thumb2-2", "thumb2-3"}));
}

TEST_F(DecorationTest, APictureGoesOnlyOnItsOwnCategorysPlaceAndANewOneReplacesIt) {
    tap("DecoBg/btn0");
    // The looks of the empty places are read before anything is carried, so the refused drop is
    // checked against them without naming the pictures.
    const std::string empty = pictureOf("applieditem1");
    const std::string emptySwing = pictureOf("applieditem2");
    pressOn(thumb(0, 2));
    EXPECT_FALSE(seen("DecoBg/grid")) << "the grid closes while a picture is carried";
    EXPECT_TRUE(seen("DecoBg/itemMove"));
    EXPECT_EQ(pictureOf("DecoBg/itemMove"), "GardenDeco/Applieditem1/Small/2.png");
    dragTo({150, finger().y});  // round the bird house's own place
    dragOnto("applieditem2");
    EXPECT_TRUE(seen("DecoBg/itemMove")) << "a bird house does not go where the swing goes";
    release();
    EXPECT_FALSE(seen("DecoBg/itemMove"));
    EXPECT_EQ(pictureOf("applieditem2"), emptySwing);
    EXPECT_EQ(pictureOf("applieditem1"), empty);
    EXPECT_FALSE(seen("DecoBg/grid")) << "the grid stays closed after a carried picture is let go";
    EXPECT_FALSE(seen("DecoBg/donebutton"));

    decorate(0, 2);
    EXPECT_EQ(pictureOf("applieditem1"), "GardenDeco/Applieditem1/2.png");
    EXPECT_TRUE(seen("DecoBg/donebutton")) << "done is offered 1 s after the first picture";
    // decorate() takes a picture from the page that shows, so picture 5 needs the page turned by
    // hand first.
    tap("DecoBg/btn0");
    tap("girdbtn1");
    dropOnto(thumb(0, 5), "applieditem1");
    EXPECT_EQ(pictureOf("applieditem1"), "GardenDeco/Applieditem1/5.png") << "the new picture replaces the old";
    advanceTo(h.now() + 1.0 + kFrame);
    EXPECT_TRUE(seen("DecoBg/donebutton"));
}

TEST_F(DecorationTest, DoneFinishesOnceAndNothingUnderTheHiddenGridAnswersAfterIt) {
    decorate(1, 3);
    tap("DecoBg/btn1");  // the grid is open when done is tapped
    // The points are noted while the grid is open, so the later touches land where the child last
    // saw the arrow and the picture.
    const bc::Vec2 nextPage = centre("girdbtn1");
    const bc::Vec2 picture = centre(thumb(1, 1));
    const bc::Vec2 place = centre("applieditem2");
    tap("DecoBg/donebutton");
    // The press and the lift have moved the clock on two frames; going back by them gives the
    // moment the finish counts from.
    const double done = h.now() - 2 * kFrame;
    EXPECT_FALSE(seen("DecoBg/donebutton"));
    EXPECT_FALSE(seen("DecoBg/grid"));
    EXPECT_EQ(node("camera")->scale(), 0) << "no photo after done";

    // Where the arrows and the pictures were, a child keeps tapping and dragging.
    h.tap(nextPage);
    h.step();
    h.touchDown(0, picture);
    h.step();
    h.touchMove(0, place);
    h.step();
    h.touchUp(0, place);
    h.step(40);
    h.tap(centre("DecoBg/donebutton"));
    h.step();
    EXPECT_TRUE(shown().empty()) << "no picture comes back under the hidden grid";
    // Picture 3 is the one placed at the start; had the drag under the hidden grid worked, picture
    // 1 would be here.
    EXPECT_EQ(pictureOf("applieditem2"), "GardenDeco/Applieditem2/3.png");

    advanceTo(done + 3.0 + kFrame);
    EXPECT_EQ(levelUps(), 1);
    EXPECT_EQ(node("home")->scale(), 0);
    advanceTo(done + 8.0);
    EXPECT_TRUE(seen("Text1")) << "the last activity's look";
    h.tap(centre("DecoBg/btn1"));
    h.step(60);
    EXPECT_FALSE(seen("DecoBg/donebutton"));
    EXPECT_EQ(levelUps(), 1) << "the finish runs once";
}

// The tool bar as the child first sees it, in Garden-tools.png. The interstitial's overlay covers the
// garden for 2.2 s after entry, past the moment the bin tool turns live, so the picture waits for it.
TEST_F(GardenTest, ScreenshotOfTheToolBarOnceTheOverlayIsGone) {
    start();
    advanceTo(entered + 2.5);
    // A missing entry reads as false, so this passes only once the flag has really been set.
    ASSERT_TRUE(h.store().getBool("BigBannerload", false)) << "the overlay is gone";
    for (const char* tool : {"btn0", "btn1", "btn2", "btn3"}) EXPECT_TRUE(seen(tool)) << tool;
    shot("tools");
}

// Every move right, each at the first frame it can be made; the stages in pictures on the way.
TEST_F(GardenTest, AVisitPlayedRightReachesTheLevelUpPopup) {
    start();
    tap("btn0");
    advanceTo(h.now() + 1.3333 + kFrame);
    shot("bin");
    // Holds the sound time of the latest drop; binDone() counts its 5 s from the ninth.
    double last = 0;
    for (int i = 0; i < 9; ++i) {
        dropOnto("BinBg/item" + std::to_string(i), "BinBg/Dustbin");
        last = lastEffect("sounds/item-put-in-bin.mp3");
        if (i == 4) shot("bin-half");
        advanceTo(last + 3.0 + kFrame);
    }
    binDone(last);
    for (const char* tool : {"btn1", "btn2"}) {  // the cutter on the grass, the brush on the dirt
        const std::string patch = tool == std::string("btn1") ? "grass" : "dust";
        pressOn(tool);
        dragOnto(patch, 1);
        rubOver(patch, 120);
        shot(patch);
        // The 120 moves before the picture and these 115 make up the 235 of kRubMovesToFill, with
        // the finger down throughout.
        rubOver(patch, kRubMovesToFill - 120);
        release();
        advanceTo(h.now() + 3.0);
    }
    dropOnto("btn3", "dighole0");
    advanceTo(h.now() + 2.0);
    shot("digging");
    // With the 2 s before the picture this makes the 7.8333 s that dig() waits before the second
    // drop.
    advanceTo(h.now() + 5.8333 + kFrame);
    dropOnto("btn3", "dighole0");
    advanceTo(h.now() + 9.8333 + kFrame);
    shot("flowers");
    for (int k = 0; k < 2; ++k) {
        dropOnto("flowerBg/floweritem" + std::to_string(k), "dighole0");
        advanceTo(h.now() + 6.5 + kFrame);
    }
    dropOnto("flowerBg/floweritem2", "dighole0");
    advanceTo(h.now() + 3.0);
    shot("watering");
    advanceTo(h.now() + 7.0);
    shot("growing");
    // 3.0, 7.0 and 6.5 s add up to the 16.5 s after which the categories are live.
    advanceTo(h.now() + 6.5 + kFrame);
    tap("DecoBg/btn0");
    shot("grid");
    dropOnto(thumb(0, 1), "applieditem1");
    advanceTo(h.now() + 1.0 + kFrame);
    decorate(1, 2);
    tap("DecoBg/btn2");
    tap("girdbtn1");
    dropOnto(thumb(2, 4), "applieditem3");
    advanceTo(h.now() + 1.0 + kFrame);
    shot("decorated");
    tap("DecoBg/donebutton");
    double popup = -1;
    // Steps one frame at a time to catch the frame the popup appears on, and gives up after 150
    // steps so a missing popup fails the test instead of hanging it.
    for (int f = 0; f < 150 && popup < 0; ++f) {
        h.step();
        if (nodeOfType("LevelUp")) popup = h.now();
    }
    ASSERT_GT(popup, 0) << "the level-up popup opens";
    // Only reported with the test results, not checked against a limit.
    RecordProperty("entryToPopupSeconds", std::to_string(popup - entered));
    advanceTo(popup + 2.0);
    shot("level-up");
}

}  // namespace
}  // namespace activitytest
