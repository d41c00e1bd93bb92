// A touch the game cannot take yet gets an answer, and a stage that waits for a drag gets a hint,
// in every activity. Each answer case is played twice from the same start: once touching the node,
// once touching an empty spot. During the answer the node moves and the soft sound plays; a second
// after the touch the node is back at its exact rest box and the whole dump and store are the same
// in both runs (the particles that follow any touch aside).
#include <cmath>
#include <nlohmann/json.hpp>
#include <tuple>

#include "ActivityHarness.h"
#include "activities/GhostHand.h"
#include "activities/IdleHint.h"
#include "activities/NotYet.h"
#include "engine/Sprite.h"

namespace activitytest {
namespace {

// One game played from the test's side: the activity helpers, made public for a table of cases.
class Player : public ActivityTest {
  public:
    void TestBody() override {}
    void start(const Activity& activity) {
        SetUp();
        entered = enter(activity);
        closeBanner();
        advanceTo(entered + 2.0 + 2 * kFrame);
    }
    void finish() { TearDown(); }

    using ActivityTest::centre;
    using ActivityTest::dragTo;
    using ActivityTest::dropOnto;
    using ActivityTest::effectCount;
    using ActivityTest::pressOn;
    using ActivityTest::release;
    using ActivityTest::tapNode;
    bc::Harness& game() { return h; }
    void advance(double seconds) { h.advance(seconds); }
    void tapAt(bc::Vec2 at) {
        h.touchDown(0, at);
        h.step();
        h.touchUp(0, at);
    }
    bc::Rect box(const std::string& name) {
        bc::Node* n = node(name);
        return n ? n->worldBoundingBox() : bc::Rect{};
    }
    bool handShows() { return h.find("ghostHand") != nullptr; }

    double entered = 0;
};

// The dump without what follows any touch (particle systems) and without the clock.
nlohmann::json withoutParticles(nlohmann::json node) {
    nlohmann::json kept = nlohmann::json::array();
    for (auto& child : node["children"])
        if (child["type"] != "ParticleSystem") kept.push_back(withoutParticles(child));
    node["children"] = kept;
    return node;
}

float distance(bc::Vec2 a, bc::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

nlohmann::json stateOf(Player& p) {
    auto dump = nlohmann::json::parse(p.game().dumpJson());
    dump.erase("time");
    dump["nodes"] = withoutParticles(dump["nodes"]);
    return dump;
}

// --- touches the game cannot take yet ---

struct AnswerCase {
    const char* name;
    Activity activity;
    void (*setUp)(Player&);  ///< plays up to the moment of the touch
    const char* touched;     ///< the node touched
    const char* pulsed;      ///< the live one that pulses ("" none)
    bc::Vec2 empty;          ///< a spot where the same touch meets nothing
};

/// How the test runner names a case.
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

void nothing(Player&) {}
void roomToysOut(Player& p) {
    p.tapNode("btns/btn1");
    p.advance(1.0 + 2 * kFrame);
}
void kitchenPlateWait(Player& p) {  // the first plate has gone into the basket: 3 s of cheer follow
    p.tapNode("btn0");
    p.advance(1.3333 + 2 * kFrame);
    for (int i = 0; i < 5; ++i) p.dropOnto("BinBg/item" + std::to_string(i), "BinBg/Dustbin");
    p.advance(5.0 + 2 * kFrame);
    p.tapNode("btn1");
    p.advance(1.3333 + 2 * kFrame);
    p.dropOnto("BinBg/plate0", "BinBg/baksetback");
    p.advance(0.5);
}
void gardenBinWait(Player& p) {
    p.advance(1.0);
    p.tapNode("btn0");
    p.advance(1.3333 + 2 * kFrame);
    p.dropOnto("BinBg/item0", "BinBg/Dustbin");
    p.advance(0.5);
}
void washingFirstGarment(Player& p) {
    p.advance(3.0 + 2 * kFrame);
}

class AnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerTest, TheNodeMovesWithTheSoundAndTheGameIsAsAfterATouchOnNothing) {
    const AnswerCase& c = GetParam();
    nlohmann::json answered;
    {
        Player p;
        p.start(c.activity);
        c.setUp(p);
        const bc::Rect rest = p.box(c.touched);
        const bc::Rect pulseRest = *c.pulsed ? p.box(c.pulsed) : bc::Rect{};
        p.tapAt(p.centre(c.touched));
        p.game().step(3);
        EXPECT_NE(p.box(c.touched), rest) << c.touched << " does not move";
        if (*c.pulsed) {
            EXPECT_NE(p.box(c.pulsed), pulseRest) << c.pulsed << " does not pulse";
        }
        EXPECT_EQ(p.effectCount(NotYet::kSound), 1);
        p.advance(1.0 - 4 * kFrame);
        EXPECT_EQ(p.box(c.touched), rest) << c.touched << " is not back at rest";
        answered = stateOf(p);
        p.finish();
    }
    Player p;
    p.start(c.activity);
    c.setUp(p);
    p.tapAt(c.empty);
    p.advance(1.0 - kFrame);
    EXPECT_EQ(p.effectCount(NotYet::kSound), 0) << "the empty spot is not empty";
    EXPECT_EQ(stateOf(p), answered);
    p.finish();
}

INSTANTIATE_TEST_SUITE_P(
    Activities, AnswerTest,
    ::testing::Values(
        AnswerCase{"RoomLockedTaskButton", kRoom, &nothing, "btns/btn3", "btns/btn1", {480, 450}},
        AnswerCase{"RoomToyOutOfTurn", kRoom, &roomToysOut, "toy3", "toy1", {480, 450}},
        AnswerCase{"KitchenLockedTaskButton", kKitchen, &nothing, "btn2", "btn0", {480, 450}},
        AnswerCase{"KitchenPlateDuringTheCheer", kKitchen, &kitchenPlateWait, "BinBg/plate1", "", {480, 450}},
        AnswerCase{"WashingStartButtonBeforeTheClothes",
                   kWashing,
                   &washingFirstGarment,
                   "washingclothBoy/item6",
                   "washingclothBoy/item0",
                   {480, 450}},
        AnswerCase{"WashingSupplyBeforeTheClothes",
                   kWashing,
                   &washingFirstGarment,
                   "washingclothBoy/item4",
                   "washingclothBoy/item0",
                   {480, 450}},
        AnswerCase{"GardenLockedTool", kGarden, &nothing, "btn2", "btn0", {480, 450}},
        AnswerCase{"GardenLitterDuringTheCheer", kGarden, &gardenBinWait, "BinBg/item1", "", {480, 450}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Answers, AChildHammeringALockedButtonHearsOneAnswerEveryHalfSecond) {
    Player p;
    p.start(kRoom);
    const double from = p.game().now();
    while (p.game().now() < from + 1.0) p.tapAt(p.centre("btns/btn3"));  // a tap every other frame
    p.game().step();
    EXPECT_EQ(p.effectCount(NotYet::kSound), 2);
    p.finish();
}

// --- hints ---

struct HintCase {
    const char* name;
    Activity activity;
    void (*setUp)(Player&);  ///< plays up to a stage that waits; the finger ends up lifted or holding
    const char* from;        ///< where the hand starts
    const char* to;          ///< where it goes
};

/// How the test runner names a case.
void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}

void roomToysLive(Player& p) {
    roomToysOut(p);
    p.tapAt({480, 450});  // the last touch: the wait for the toy starts here
}
void kitchenDustLive(Player& p) {
    p.tapNode("btn0");
    p.advance(1.3333 + 2 * kFrame);
    p.tapAt({480, 450});
}
void washingGarmentLive(Player& p) {
    washingFirstGarment(p);
    p.tapAt({480, 450});
}
void gardenLitterLive(Player& p) {
    p.advance(1.0);
    p.tapNode("btn0");
    p.advance(1.3333 + 2 * kFrame);
    p.tapAt({480, 450});
}

class IdleHintTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(IdleHintTest, SixSecondsWithoutATouchShowTheWayAgainAndAgainUntilATouchTakesItAway) {
    const HintCase& c = GetParam();
    Player p;
    p.start(c.activity);
    c.setUp(p);
    const double last = p.game().now();
    p.game().advanceTo(last + IdleHint::kIdleSeconds - 2 * kFrame);
    EXPECT_FALSE(p.handShows());
    p.game().advanceTo(last + IdleHint::kIdleSeconds + 2 * kFrame);
    ASSERT_TRUE(p.handShows());
    bc::Node* hand = p.game().find("ghostHand");
    EXPECT_LT(hand->opacity(), 255) << "a see-through hand";
    EXPECT_EQ(static_cast<bc::Sprite*>(hand)->picture(), GhostHand::kPicture);
    const float startDistance = distance(hand->position(), p.centre(c.to));
    p.advance(1.0);
    EXPECT_LT(distance(hand->position(), p.centre(c.to)), startDistance / 2) << "it glides to " << c.to;
    p.game().advanceTo(last + IdleHint::kIdleSeconds + GhostHand::kSeconds + 2 * kFrame);
    EXPECT_FALSE(p.handShows()) << "it fades and goes";
    p.game().advanceTo(last + 2 * IdleHint::kIdleSeconds + 2 * kFrame);
    ASSERT_TRUE(p.handShows()) << "again 6 s later";

    // The hand takes nothing away: the live object is picked up through it, and it goes at once.
    const bc::Vec2 at = p.centre(c.from);
    p.pressOn(c.from);
    EXPECT_FALSE(p.handShows());
    p.dragTo({at.x + 20, at.y + 20}, 2);
    EXPECT_EQ(p.centre(c.from), (bc::Vec2{at.x + 20, at.y + 20})) << c.from << " follows the finger";
    p.release();
    p.finish();
}

INSTANTIATE_TEST_SUITE_P(
    Activities, IdleHintTest,
    ::testing::Values(HintCase{"RoomToy", kRoom, &roomToysLive, "toy1", "toyBoxPart"},
                      HintCase{"KitchenDust", kKitchen, &kitchenDustLive, "BinBg/item0", "BinBg/Dustbin"},
                      HintCase{"WashingGarment", kWashing, &washingGarmentLive, "washingclothBoy/item0",
                               "washingclothBoy/dummy0"},
                      HintCase{"GardenLitter", kGarden, &gardenLitterLive, "BinBg/item0", "BinBg/Dustbin"}),
    [](const auto& info) { return std::string(info.param.name); });

struct OffTargetCase {
    const char* name;
    Activity activity;
    void (*setUp)(Player&);  ///< plays up to the moment the tool or object is taken
    const char* held;        ///< what the finger takes
    const char* target;
};

/// How the test runner names a case.
void PrintTo(const OffTargetCase& c, std::ostream* os) {
    *os << c.name;
}

void roomDust(Player& p) {
    roomToysOut(p);
    for (int k = 1; k <= 4; ++k) {  // the toys, then the garbage and clothes, done right
        p.dropOnto("toy" + std::to_string(k), "toyBoxPart");
        p.advance(k < 4 ? 1.0 : 2.7);
    }
    for (const auto& [prefix, target, button] :
         {std::tuple{"garbage", "dustbinpart", 2}, std::tuple{"cloth", "basketPart", 3}}) {
        p.tapNode("btns/btn" + std::to_string(button));
        p.advance(1.0 + kFrame);
        for (int k = 1; k <= 4; ++k) {
            p.dropOnto(prefix + std::to_string(k), target);
            p.advance(k < 4 ? 1.0 : 2.7);
        }
    }
}
void kitchenDust(Player& p) {
    p.tapNode("btn0");
    p.advance(1.3333 + 2 * kFrame);
}
void gardenCutter(Player& p) {
    p.advance(1.0);
    p.tapNode("btn0");
    p.advance(1.3333 + 2 * kFrame);
    for (int i = 0; i < 9; ++i) {
        p.dropOnto("BinBg/item" + std::to_string(i), "BinBg/Dustbin");
        p.advance(3.0 + kFrame);
    }
    p.advance(2.0);
}

class OffTargetTest : public ::testing::TestWithParam<OffTargetCase> {};

TEST_P(OffTargetTest, HeldAwayFromItsTargetTheHandShowsTheWayOnceAStroke) {
    const OffTargetCase& c = GetParam();
    Player p;
    p.start(c.activity);
    c.setUp(p);
    p.pressOn(c.held);
    const bc::Vec2 target = p.centre(c.target);
    p.dragTo({target.x >= 480 ? 150.0f : 810.0f, 450}, 4);  // away from the target, and held there
    p.advance(NotYet::kOffTargetSeconds - 6 * kFrame);
    EXPECT_FALSE(p.handShows());
    p.advance(4 * kFrame);
    ASSERT_TRUE(p.handShows()) << "the hand shows the way from " << c.held << " to " << c.target;
    p.advance(GhostHand::kSeconds);
    EXPECT_FALSE(p.handShows());
    p.advance(2 * NotYet::kOffTargetSeconds);
    EXPECT_FALSE(p.handShows()) << "once a stroke";
    p.release();
    p.finish();
}

INSTANTIATE_TEST_SUITE_P(
    Activities, OffTargetTest,
    ::testing::Values(OffTargetCase{"RoomDustBrush", kRoom, &roomDust, "btns/btn4", "dust"},
                      OffTargetCase{"KitchenDust", kKitchen, &kitchenDust, "BinBg/item0", "BinBg/Dustbin"},
                      OffTargetCase{"WashingGarment", kWashing, &washingGarmentLive, "washingclothBoy/item0",
                                    "washingclothBoy/dummy0"},
                      OffTargetCase{"GardenCutter", kGarden, &gardenCutter, "btn1", "grass"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace activitytest
