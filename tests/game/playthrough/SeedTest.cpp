// The seed of the random source picks the praise voices and nothing of the timing: the whole-game
// playthrough with two seeds plays the same sounds at the same times, the praise lines aside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../engine/src/app/InputScript.h"
#include "app/BrightChoresApp.h"
#include "engine/Harness.h"
#include "promotion/Promotion.h"

namespace {

bool isPraise(const std::string& file) {
    return file.rfind("sounds/Exp/", 0) == 0;
}

// The effects of the playthrough up to its exit, with `seed`.
std::vector<bc::RecordedCall> effectsWithSeed(unsigned seed) {
    Promotion::setServer("http://127.0.0.1:9");
    Promotion::resetInstance();
    std::string error;
    auto events = bc::readInputScript(std::string(BC_SOURCE_DIR) + "/tests/e2e/playthrough/WholeGame.input", error);
    EXPECT_TRUE(events) << error;
    if (!events) return {};
    bc::Harness::Options options;
    options.seed = seed;
    options.render = false;  // as the headless executable runs: nothing is drawn between captures
    bc::Harness h(options);
    EXPECT_TRUE(h.launch(BrightChoresApp::make()));
    for (const bc::InputEvent& e : *events) {
        if (e.kind == bc::InputEvent::Kind::KeyBack) break;  // the way out of the game
        while (h.now() < e.time - 1e-6) h.step();
        switch (e.kind) {
            case bc::InputEvent::Kind::Down: h.touchDown(e.id, e.point); break;
            case bc::InputEvent::Kind::Move: h.touchMove(e.id, e.point); break;
            case bc::InputEvent::Kind::Up: h.touchUp(e.id, e.point); break;
            case bc::InputEvent::Kind::KeyBack: break;
        }
    }
    return h.calls("effect");
}

TEST(Seed, PicksThePraiseVoicesAndNothingOfTheTiming) {
    const auto one = effectsWithSeed(1);
    const auto two = effectsWithSeed(2);
    ASSERT_EQ(one.size(), two.size());
    int praises = 0, differentPraises = 0;
    for (size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(one[i].time, two[i].time) << "effect " << i << " (" << one[i].argument << ")";
        if (isPraise(one[i].argument)) {
            ++praises;
            EXPECT_TRUE(isPraise(two[i].argument)) << two[i].argument << " where seed 1 praised at " << one[i].time;
            differentPraises += one[i].argument != two[i].argument;
        } else {
            EXPECT_EQ(one[i].argument, two[i].argument) << "at " << one[i].time;
        }
    }
    EXPECT_GE(praises, 4) << "the playthrough praises the child after every task";
    EXPECT_GT(differentPraises, 0);
}

}  // namespace
