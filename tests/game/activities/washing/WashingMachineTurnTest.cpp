// The two machine turns: garments into the door, supplies onto their places, the start button, and
// the hand-over from the boy to the girl and from the girl to the drying.
#include "WashingPlay.h"

namespace activitytest {
namespace {

constexpr double kSlack = 3 * kFrame;  // a press is tried every other frame
TEST_F(WashingTest, TheBoysTurnTakesEachThingInOrderAndHandsOverToTheGirl) {
    const double started = begin();
    EXPECT_TRUE(node(kBoy)->isVisible());
    EXPECT_FALSE(node(kGirl)->isVisible());

    const double first = pickUpWhenLive(kBoy + "/item0");
    EXPECT_NEAR(first - started, 3.0, kSlack);
    EXPECT_NEAR(firstEffect("sounds/put-clothesinmachine.mp3") - started, 3.0, kFrame);
    release();  // let go on the spot: it glides home and waits again

    std::vector<double> waits;
    const double tapped = playTurn(kBoy, &waits);
    // From each drop to the next thing going live: garments 0 and 1, garment 2 (the door closes),
    // the three supplies (the last one's wait ends with the start button's hint).
    const double expected[] = {3.5, 3.5, 6.5, 7.5, 7.5, 7.5};
    ASSERT_EQ(waits.size(), 6u);
    for (size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(waits[i], expected[i], kSlack) << "after item " << i;

    // The start button reacts once.
    pressOn(kBoy + "/item6");
    release();
    EXPECT_EQ(effectCount("sounds/washing-machine.mp3"), 1);

    const double girlsFirst = pickUpWhenLive(kGirl + "/item0");
    EXPECT_NEAR(girlsFirst - tapped, 15.0, kSlack);
    EXPECT_FALSE(node(kBoy)->isVisible());
    EXPECT_TRUE(node(kGirl)->isVisible());
    EXPECT_EQ(effectCount("sounds/put-clothesinmachine.mp3"), 2);
    expectTurnCues(kBoy, true);
}

TEST_F(WashingTest, TheHoseGoesBackToTheShelfWhileTheWaterRuns) {
    begin();
    for (int i = 0; i < 3; ++i) {
        pickUpWhenLive(kBoy + "/item" + std::to_string(i));
        dropHeldOnto(targetOf(kBoy, i));
    }
    pickUpWhenLive(kBoy + "/item3");
    const double dropped = dropHeldOnto(targetOf(kBoy, 3));
    bc::Node* hose = node(kBoy + "/item3");
    EXPECT_FALSE(hose->isVisible());
    EXPECT_EQ(hose->position(), bc::Vec2(911.81f, 401.38f));
    advanceTo(dropped + 0.5 + kSlack);
    EXPECT_EQ(effectCount("sounds/water-pipe.mp3"), 1);
    advanceTo(dropped + 5.5 - kFrame);
    EXPECT_FALSE(hose->isVisible());
    advanceTo(dropped + 5.5 + kSlack);
    EXPECT_TRUE(hose->isVisible());
}

TEST_F(WashingTest, TheGirlsTurnEndsWithTheFirstClothToDry) {
    begin();
    playTurn(kBoy);
    std::vector<double> waits;
    const double tapped = playTurn(kGirl, &waits);
    const double expected[] = {3.5, 3.5, 6.5, 7.5, 7.5, 7.5};
    ASSERT_EQ(waits.size(), 6u);
    for (size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(waits[i], expected[i], kSlack) << "after item " << i;

    EXPECT_FALSE(node("cloth0")->isVisible());
    const double firstCloth = pickUpWhenLive("cloth0");
    EXPECT_NEAR(firstCloth - tapped, 13.0, kSlack);
    EXPECT_NEAR(firstEffect("sounds/dryclothesnow.mp3") - tapped, 13.0, kFrame);
    EXPECT_FALSE(node(kGirl)->isVisible());
    EXPECT_TRUE(node("cloth5")->isVisible()) << "every cloth lies ready on the grass";
    expectTurnCues(kGirl, false);
}

struct HeldScale {
    int item;
    float held, rest;
};

/// How the test runner names a case.
void PrintTo(const HeldScale& c, std::ostream* os) {
    *os << "item " << c.item;
}

class SupplySnapBackTest : public WashingTest, public ::testing::WithParamInterface<HeldScale> {};

TEST_P(SupplySnapBackTest, ASupplyLetGoAwayFromItsPlaceGoesBackToTheShelfAtItsOwnSize) {
    const HeldScale c = GetParam();
    begin();
    for (int i = 0; i < c.item; ++i) {
        pickUpWhenLive(kBoy + "/item" + std::to_string(i));
        dropHeldOnto(targetOf(kBoy, i));
    }
    const std::string name = kBoy + "/item" + std::to_string(c.item);
    bc::Node* supply = node(name);
    const bc::Vec2 home = supply->position();
    pickUpWhenLive(name);
    EXPECT_FLOAT_EQ(supply->scaleX(), c.held);

    dragTo({480, 120});
    const int stops = static_cast<int>(h.calls("stopEffects").size());
    const double released = h.now();
    release();
    EXPECT_EQ(static_cast<int>(h.calls("stopEffects").size()), stops + 1);
    EXPECT_FALSE(touchReachesStages(kWashing)) << "touches wait while it glides home";
    advanceTo(released + 0.3 + kFrame);
    EXPECT_NEAR(supply->position().x, home.x, 0.01);
    EXPECT_NEAR(supply->position().y, home.y, 0.01);
    EXPECT_FLOAT_EQ(supply->scaleX(), c.rest);
    EXPECT_GE(pickUpWhenLive(name, 0.2), 0) << "it can be taken again at once";
}

INSTANTIATE_TEST_SUITE_P(Supplies, SupplySnapBackTest,
                         ::testing::Values(HeldScale{4, 0.46f, 0.26f}, HeldScale{5, 0.83f, 0.43f}),
                         [](const auto& info) { return "Item" + std::to_string(info.param.item); });

}  // namespace
}  // namespace activitytest
