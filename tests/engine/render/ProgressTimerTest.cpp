// Bar progress timers show the filled part of their picture and follow progress actions.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/Actions.h"
#include "engine/ProgressTimer.h"

namespace bc::test {
namespace {

// A bar's filled part is checked first as a rectangle, without drawing anything, and then as
// pixels of a rendered frame. Each table case sets midpoint, change rate and percentage on a bar
// around a 100 x 40 sprite and compares the four edges. The two drawing tests put a 100 x 20
// picture at (480, 320) and look for its colours: one sets the percentage directly, the other lets
// an action raise it tick by tick.
struct FillCase {
    const char* name;
    Vec2 midpoint, rate;
    float percent;
    Rect expected;  // filled part of a 100 x 40 content
};

/// How the test runner names a case.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgressFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(ProgressFill, FilledRectFollowsMidpointAndRate) {
    const FillCase& c = GetParam();
    auto sprite = Sprite::create();
    // The sprite has no picture to take a size from, so the size is given by hand.
    sprite->setContentSize({100, 40});
    auto bar = ProgressTimer::create(sprite);
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    bar->setPercentage(c.percent);
    const Rect r = bar->filledRect();
    EXPECT_NEAR(r.minX(), c.expected.minX(), 1e-3);
    EXPECT_NEAR(r.minY(), c.expected.minY(), 1e-3);
    EXPECT_NEAR(r.maxX(), c.expected.maxX(), 1e-3);
    EXPECT_NEAR(r.maxY(), c.expected.maxY(), 1e-3);
}

// On an axis with rate 1 the filled length is size * percent, and the midpoint says what share of
// the rest lies before it: at midpoint 1 and 25 %, the bar starts at 1 * (100 - 25) = 75. An axis
// with rate 0 keeps its full length, so the empty bar is still 40 high.
INSTANTIATE_TEST_SUITE_P(
    Bars, ProgressFill,
    ::testing::Values(FillCase{"leftToRightHalf", {0, 0.5f}, {1, 0}, 50, {0, 0, 50, 40}},
                      FillCase{"rightToLeftQuarter", {1, 0.5f}, {1, 0}, 25, {75, 0, 25, 40}},
                      FillCase{"bottomUpHalf", {0.5f, 0}, {0, 1}, 50, {0, 0, 100, 20}},
                      FillCase{"fromCentreBothAxes", {0.5f, 0.5f}, {1, 1}, 50, {25, 10, 50, 20}},
                      FillCase{"emptyAtZero", {0, 0.5f}, {1, 0}, 0, {0, 0, 0, 40}},
                      FillCase{"overHundredClamps", {0, 0.5f}, {1, 0}, 250, {0, 0, 100, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, HalfFilledBarDrawsTheLeftHalfOfItsPicture) {
    // Left half red, right half blue: at 50 % only red shows, and the red is not squeezed.
    Image twoTone = Image::filled(100, 20, kBlue);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 50; ++x) twoTone.set(x, y, kRed);
    ASSERT_TRUE(savePng(twoTone, dir / "bar.png"));
    auto bar = ProgressTimer::create(Sprite::create("bar.png"));
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(480, 320);
    bar->setPercentage(50);
    scene->addChild(bar);

    const Image image = frame();
    // The whole bar spans x 430 to 529, so its left half ends at 479. Squeezing the picture into
    // that half would end the red near 454 and let blue show.
    const PixelBox red = boxOf(image, kRed);
    EXPECT_NEAR(red.minX, 430, 1);
    EXPECT_NEAR(red.maxX, 479, 1);
    EXPECT_EQ(red.height(), 20);
    EXPECT_TRUE(boxOf(image, kBlue).empty());
}

TEST_F(RenderTest, ProgressToActionFillsTheBarOverTime) {
    auto bar = ProgressTimer::create(Sprite::create(picture("bar.png", 100, 20, kRed)));
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(480, 320);
    scene->addChild(bar);
    // With 0.1 s a tick, the wait takes ten ticks and the fill another ten, so the checks fall at
    // its start, middle and end.
    director.setAnimationInterval(0.1);
    bar->run(act::sequence({act::wait(1), act::progressTo(1, 100)}));

    for (int i = 0; i < 10; ++i) director.tick();
    EXPECT_NEAR(bar->percentage(), 0, 1e-3);
    for (int i = 0; i < 5; ++i) director.tick();
    EXPECT_NEAR(bar->percentage(), 50, 1);
    for (int i = 0; i < 5; ++i) director.tick();
    // Drawing the director's current list shows the bar as the twentieth tick left it, without
    // advancing the action.
    renderer->drawFrame(director.drawList());
    EXPECT_EQ(boxOf(renderer->readFrame(), kRed).width(), 100);
}

}  // namespace
}  // namespace bc::test
