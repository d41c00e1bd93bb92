// Rendering benchmark: a 200-sprite scene with running actions, stepped on the fixed clock and drawn by
// the offscreen software backend. Prints the update+draw CPU time per frame (median and p95) and how
// many simulated seconds a headless run covers per wall-clock second, with and without drawing.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/ImageTexture.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

// One director and one scene serve the whole run: an untimed warm-up, a fixed number of frames
// timed in CPU milliseconds, then two stretches measured against the wall clock. Each tick
// advances the actions, and the director's draw list is then handed to the renderer. Every phase
// continues from the simulated time where the previous one stopped, so only differences of
// director.time() are meaningful.
constexpr int kSprites = 200;
constexpr int kWarmUpFrames = 60;
// At 30 frames a second this is 30 simulated seconds, ten full turns of the 3 second action cycle
// in buildScene.
constexpr int kMeasuredFrames = 900;
constexpr double kThroughputWallSeconds = 3.0;

// Counts only the calling thread's CPU time, so work done on another thread would not show. Only
// differences between two readings mean anything.
double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

std::shared_ptr<bc::Scene> buildScene(bc::Random& random) {
    // One shared 64 x 64 picture with a soft edge, like the game's buttons and objects.
    bc::Image picture = bc::Image::filled(64, 64, {255, 255, 255, 255});
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The border is four pixels wide, columns and rows 0 to 3 and 60 to 63, and its alpha
            // of 96 gives the renderer partly transparent pixels to blend.
            const bool edge = x < 4 || y < 4 || x > 59 || y > 59;
            picture.set(x, y, {uint8_t(x * 4), uint8_t(y * 4), 160, uint8_t(edge ? 96 : 255)});
        }
    auto texture = bc::ImageTexture::create(picture);
    auto scene = bc::Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        auto sprite = bc::Sprite::createWithTexture(texture);
        sprite->setPosition(random.uniform(40, 920), random.uniform(40, 600));
        sprite->setScale(random.uniform(0.5f, 1.5f));
        // One sprite in ten, 20 of the 200, uses additive blending.
        sprite->setAdditive(i % 10 == 0);
        const bc::Vec2 step{random.uniform(-60, 60), random.uniform(-60, 60)};
        // A cycle lasts 3 seconds: move and turn together for 1, move back for 1, then two fades
        // of 0.5. The second move undoes the first, so sprites do not drift away however long the
        // run; the turn is not undone and adds 90 degrees per cycle.
        sprite->run(bc::act::repeatForever(
            bc::act::sequence({bc::act::spawn({bc::act::moveBy(1.0, step), bc::act::rotateBy(1.0, 90)}),
                               bc::act::easeCubicInOut(bc::act::moveBy(1.0, -step)),
                               bc::act::fadeTo(0.5, 128), bc::act::fadeTo(0.5, 255)})));
        // The second argument runs from 0 to 4, with 40 sprites each; the additive ones, at i = 0,
        // 10, 20 and so on, all get 0.
        scene->addChild(sprite, i % 5);
    }
    return scene;
}

// Nearest rank, without interpolation; takes a copy because it sorts. For 900 values and p = 0.95,
// 0.95 * 899 + 0.5 = 854.55 picks index 854. The input must not be empty, as size() - 1 would wrap
// around.
double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

}  // namespace

int main() {
    bc::Director director;
    director.setAnimationInterval(1.0 / 30.0);
    director.runWithScene(buildScene(director.random()));
    auto renderer = bc::createOffscreenRenderer(960, 640);
    if (!renderer) {
        std::fprintf(stderr, "offscreen renderer unavailable\n");
        return 1;
    }

    auto frame = [&] {
        director.tick();
        renderer->drawFrame(director.drawList());
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();

    std::vector<double> update, draw, total;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        // The middle reading ends the update and starts the drawing, so the two parts add up to
        // the total of that frame. Their printed percentiles need not add up, since each series is
        // sorted on its own.
        const double t0 = threadCpuSeconds();
        director.tick();
        const double t1 = threadCpuSeconds();
        renderer->drawFrame(director.drawList());
        const double t2 = threadCpuSeconds();
        update.push_back((t1 - t0) * 1e3);
        draw.push_back((t2 - t1) * 1e3);
        total.push_back((t2 - t0) * 1e3);
    }
    std::printf("render_bench: %d sprites with running actions, offscreen software backend 960x640\n",
                kSprites);
    std::printf("  update+draw CPU ms/frame: median %.3f  p95 %.3f\n", percentile(total, 0.5),
                percentile(total, 0.95));
    std::printf("  update CPU ms/frame:      median %.3f  p95 %.3f\n", percentile(update, 0.5),
                percentile(update, 0.95));
    std::printf("  draw CPU ms/frame:        median %.3f  p95 %.3f\n", percentile(draw, 0.5),
                percentile(draw, 0.95));
    // These counts describe the last measured frame only.
    std::printf("  draw commands %zu, vertices %zu\n", director.drawList().commands().size(),
                director.drawList().vertexCount());

    // Headless throughput: run as fast as possible for a few wall seconds, drawing every frame (as a
    // window does) and drawing nothing (as --headless does between screenshots).
    auto simulatedPerWallSecond = [&](const auto& step) {
        using Clock = std::chrono::steady_clock;
        const double simulatedStart = director.time();
        const auto wallStart = Clock::now();
        double wall = 0;
        while (wall < kThroughputWallSeconds) {
            // The clock is read once per 30 steps to keep its cost out of the result. The loop may
            // therefore overrun the 3 seconds by part of a block, which is why the division uses
            // the wall time actually elapsed: 90 simulated seconds in 3.0 give 30.
            for (int i = 0; i < 30; ++i) step();
            wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
        }
        return (director.time() - simulatedStart) / wall;
    };
    std::printf("  headless: %.1f simulated seconds per wall second (update + draw, 1/30 s frames)\n",
                simulatedPerWallSecond(frame));
    std::printf("  headless: %.1f simulated seconds per wall second (update only, as between shots)\n",
                simulatedPerWallSecond([&] { director.tick(); }));
    return 0;
}
