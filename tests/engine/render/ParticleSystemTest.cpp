// Particle files, emission, stopping and restarting, determinism and the parent-space rule.
#include <gtest/gtest.h>

#include <fstream>

#include "RenderFixture.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

namespace bc::test {
namespace {

// Parsing is checked on JSON text alone; the later tests put an emitter into the fixture's scene
// and advance it through the director, one tick a frame. Tests that need exact numbers start from
// steady(), change a few fields and hand the result to emitter(). run() then turns seconds into
// ticks, after which live counts, particle positions or drawn pixels are read. The emitter draws
// from the director's random generator, so tests that compare positions reseed it before they
// create the emitter.
TEST(ParticleConfigTest, ReadsTheDocumentedFieldsAndKeepsDefaultsForTheRest) {
    auto c = parseParticleConfig(R"({"maxParticles": 60, "duration": 0.5, "emissionRate": 40, "life": 0.8,
        "angle": 45, "gravity": [0, -200], "positionVariance": [10, 5], "startColor": [1, 0.5, 0, 1],
        "additive": true, "texture": "particles/spark.png"})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->maxParticles, 60);
    EXPECT_FLOAT_EQ(c->duration, 0.5f);
    EXPECT_FLOAT_EQ(c->effectiveEmissionRate(), 40);
    EXPECT_EQ(c->gravity, Vec2(0, -200));
    EXPECT_EQ(c->positionVariance, Vec2(10, 5));
    EXPECT_FLOAT_EQ(c->startColor.g, 0.5f);
    EXPECT_TRUE(c->additive);
    EXPECT_EQ(c->texture, "particles/spark.png");
    EXPECT_FLOAT_EQ(c->speed, 100);  // not in the file: the default
    EXPECT_FLOAT_EQ(c->endSize, 16);
}

// Without an emissionRate the rate is maxParticles / life, here 50 / 2 = 25 a second. A field of
// the wrong type or a list with too few numbers costs only that field: parsing still succeeds and
// the default stands.
TEST(ParticleConfigTest, DefaultRateIsMaxOverLifeAndBadFieldsFallBack) {
    auto c = parseParticleConfig(R"({"maxParticles": 50, "life": 2, "speed": "fast", "gravity": [1],
        "startColor": [1, 1], "additive": 1})");
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->effectiveEmissionRate(), 25);
    EXPECT_FLOAT_EQ(c->speed, 100);
    EXPECT_EQ(c->gravity, Vec2(0, 0));
    EXPECT_FLOAT_EQ(c->startColor.b, 1);
    EXPECT_FALSE(c->additive);
}

TEST(ParticleConfigTest, HugeCountsAreBoundedAndNonObjectsRejected) {
    auto c = parseParticleConfig(R"({"maxParticles": 1e12, "life": 0})");
    ASSERT_TRUE(c);
    EXPECT_LE(c->maxParticles, 10000);
    EXPECT_GT(c->effectiveEmissionRate(), 0);  // life 0 must not divide by zero
    // An empty text, an array, a cut-off object and a bare number must each fail with a message.
    // The error string is new in each round, so an earlier message cannot satisfy the check.
    for (const char* bad : {"", "[1, 2]", "{\"maxParticles\": ", "42"}) {
        std::string error;
        EXPECT_FALSE(parseParticleConfig(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

class ParticleTest : public RenderTest {
  protected:
    std::shared_ptr<ParticleSystem> emitter(ParticleConfig c) {
        auto system = ParticleSystem::create(c);
        scene->addChild(system);
        return system;
    }
    // Adding 0.5 rounds to the nearest tick, so a product just under a whole number does not lose
    // a frame; run(0.25) is 15 ticks.
    void run(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) director.tick();
    }
    // At 30 a second and 1 s of life the count levels off near 30, well under the cap of 100, so
    // counts measure the rate and not the limit.
    static ParticleConfig steady() {
        ParticleConfig c;
        c.maxParticles = 100;
        c.emissionRate = 30;
        c.life = 1;
        c.speed = 0;
        return c;
    }
};

TEST_F(ParticleTest, EmitsAtItsRateAndStopsAtItsDuration) {
    ParticleConfig c = steady();
    c.duration = 0.5;
    auto system = emitter(c);
    run(0.5);
    // 30 a second for 0.5 s is 15; the tolerance of one allows for a particle falling due on a
    // boundary frame.
    EXPECT_NEAR(double(system->particleCount()), 15, 1);
    EXPECT_FALSE(system->isActive());
    run(1.1);  // every particle lives 1 s
    EXPECT_EQ(system->particleCount(), 0u);
}

TEST_F(ParticleTest, StopLetsLiveParticlesFinishAndResetStartsOver) {
    auto system = emitter(steady());
    run(0.5);
    const size_t live = system->particleCount();
    // Guards the equality below, which would prove little with hardly any particles alive.
    ASSERT_GT(live, 10u);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    // Even the oldest particle is now only 0.75 s old, so none may have died, and an unchanged
    // count also shows that none was emitted.
    run(0.25);
    EXPECT_EQ(system->particleCount(), live);  // still there, none added
    run(1);
    EXPECT_EQ(system->particleCount(), 0u);

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    run(0.2);
    EXPECT_NEAR(double(system->particleCount()), 6, 1);
    // This reset meets a running system: its particles must be gone at once, before another tick.
    system->resetSystem();
    EXPECT_EQ(system->particleCount(), 0u);
}

TEST_F(ParticleTest, SameSeedGivesTheSameParticles) {
    ParticleConfig c = steady();
    c.speed = 100;
    c.speedVariance = 50;
    c.angleVariance = 180;
    c.positionVariance = {20, 20};
    auto positions = [&](uint64_t seed) {
        // Reseeding comes before the emitter exists, so every draw it makes, from creation on,
        // belongs to the seeded sequence.
        director.random().reseed(seed);
        auto system = emitter(c);
        run(0.5);
        std::vector<std::pair<float, float>> out;
        for (size_t i = 0; i < system->particleCount(); ++i)
            out.emplace_back(system->particlePosition(i).x, system->particlePosition(i).y);
        // The old emitter must leave the scene, or it would go on drawing random numbers during
        // the next call and upset the comparison.
        system->removeFromParent();
        return out;
    };
    const auto first = positions(7);
    EXPECT_EQ(positions(7), first);
    // A different seed must change the positions; otherwise the equality above could hold merely
    // because the variances had no effect.
    EXPECT_NE(positions(8), first);
}

// The start offset's two draws come in a fixed order (y, then x), not in the order a compiler picks
// for the arguments of one call, which differs between x86-64 and arm64 and so split their replays.
TEST_F(ParticleTest, TheStartOffsetDrawsYThenXOnEveryProcessor) {
    ParticleConfig c = steady();
    c.maxParticles = 1;
    c.positionVariance = {20, 10};
    director.random().reseed(5);
    Random expected(5);
    const float firstDraw = expected.signedUnit(), secondDraw = expected.signedUnit();
    // With equal draws a swapped order would give the same position and pass unnoticed.
    ASSERT_NE(firstDraw, secondDraw);
    auto system = emitter(c);
    system->setPosition(100, 100);
    // Six ticks at 30 a second make about three particles due, but the cap leaves one, and speed 0
    // keeps it at its start offset.
    run(0.1);
    ASSERT_EQ(system->particleCount(), 1u);
    EXPECT_EQ(system->particlePosition(0), Vec2(100 + 20 * secondDraw, 100 + 10 * firstDraw));
}

TEST_F(ParticleTest, ParticlesStayBehindWhenTheEmitterMoves) {
    ParticleConfig c = steady();
    c.maxParticles = 1;
    // The high rate fills the single place within a few ticks, and the long life keeps it taken,
    // so no new particle can be born at the emitter's second position.
    c.emissionRate = 100;
    c.life = 10;
    auto system = emitter(c);
    system->setPosition(100, 100);
    run(0.1);
    ASSERT_EQ(system->particleCount(), 1u);
    system->setPosition(700, 500);
    const Image image = frame();
    EXPECT_EQ(system->particlePosition(0), Vec2(100, 100));
    EXPECT_GT(image.at(100, row(100)).r, 100);
    EXPECT_EQ(image.at(700, row(500)).r, 0);
}

TEST_F(ParticleTest, AdditiveParticlesBrightenWhatIsBehind) {
    auto base = Sprite::create(picture("grey.png", 100, 100, {100, 100, 100, 255}));
    base->setPosition(480, 320);
    scene->addChild(base);
    ParticleConfig c = steady();
    c.maxParticles = 1;
    c.emissionRate = 100;
    // Equal start and end values make size and colour independent of the particle's age when the
    // frame is taken.
    c.startSize = c.endSize = 40;
    c.startColor = c.endColor = {0.4f, 0.4f, 0.4f, 1};
    c.texture = picture("square.png", 8, 8, kWhite);
    c.additive = true;
    auto system = emitter(c);
    system->setPosition(480, 320);
    const Image image = frame();
    // Adding gives 100 + 0.4 * 255 = 202 in each channel, where ordinary blending of an opaque
    // particle would give about 102.
    EXPECT_TRUE(near(image.at(480, row(320)), {202, 202, 202, 255}, 4));
}

TEST_F(ParticleTest, MissingFileLogsAMissAndNeverEmits) {
    auto system = ParticleSystem::create(dir / "nothere.plist");
    scene->addChild(system);
    run(1);
    EXPECT_EQ(system->particleCount(), 0u);
    // One miss after a second of ticks means the failed load is not tried and logged again each
    // frame.
    ASSERT_EQ(LogConfig::misses().size(), 1u);
    EXPECT_NE(LogConfig::misses()[0].find("nothere.plist"), std::string::npos);
}

TEST_F(ParticleTest, LoadsAParticleFileWithItsPicture) {
    picture("dot.png", 4, 4, kGreen);
    // The content is JSON although the name ends in .plist. The stream is a temporary, closed at
    // the end of this statement, so the file is complete before create() reads it.
    std::ofstream(dir / "burst.plist") << R"({"texture": ")" << (dir / "dot.png")
                                       << R"(", "maxParticles": 5, "life": 1, "speed": 0, "additive": true})";
    auto system = ParticleSystem::create(dir / "burst.plist");
    scene->addChild(system);
    system->setPosition(480, 320);
    run(1);
    // The file names no rate, so it is 5 / 1 = 5 a second, and one second fills all five places.
    EXPECT_EQ(system->particleCount(), 5u);
    EXPECT_TRUE(system->config().additive);
    EXPECT_TRUE(LogConfig::misses().empty());
    EXPECT_GT(frame().at(480, row(320)).g, 200);
}

}  // namespace
}  // namespace bc::test
