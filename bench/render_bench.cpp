// Rendering benchmark: a 200-sprite scene with running actions (moves, quarter turns, fades; every tenth
// sprite added), stepped on the fixed clock and drawn by the offscreen software backend, once with the
// sprites at the bench's scales (0.5 to 1.5) and once all at scale 1. Prints the update+draw CPU time per
// frame (median and p95) for each, beside the same frames drawn by SDL's software renderer alone, and how
// many simulated seconds a headless run covers per wall-clock second, with and without drawing.
// `bench_render_bench ours` leaves the baselines and the throughput out, for a profiler.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "../engine/src/render/SdlRenderer.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/ImageTexture.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

constexpr int kSprites = 200;
constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 900;  // ten rounds of the sprites' 3 s sequence, a quarter turn each
constexpr double kThroughputWallSeconds = 3.0;

// Counts only the calling thread's CPU time, so work done on another thread would not show. Only
// differences between two readings mean anything.
double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

std::shared_ptr<bc::Scene> buildScene(bc::Random& random, bool unscaled) {
    // One shared 64 x 64 picture with a soft edge, like the game's buttons and objects.
    bc::Image picture = bc::Image::filled(64, 64, {255, 255, 255, 255});
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool edge = x < 4 || y < 4 || x > 59 || y > 59;
            picture.set(x, y, {uint8_t(x * 4), uint8_t(y * 4), 160, uint8_t(edge ? 96 : 255)});
        }
    auto texture = bc::ImageTexture::create(picture);
    auto scene = bc::Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        auto sprite = bc::Sprite::createWithTexture(texture);
        sprite->setPosition(random.uniform(40, 920), random.uniform(40, 600));
        const float scale = random.uniform(0.5f, 1.5f);  // drawn either way: both scenes share their places
        sprite->setScale(unscaled ? 1.0f : scale);
        sprite->setAdditive(i % 10 == 0);
        const bc::Vec2 step{random.uniform(-60, 60), random.uniform(-60, 60)};
        sprite->run(bc::act::repeatForever(
            bc::act::sequence({bc::act::spawn({bc::act::moveBy(1.0, step), bc::act::rotateBy(1.0, 90)}),
                               bc::act::easeCubicInOut(bc::act::moveBy(1.0, -step)),
                               bc::act::fadeTo(0.5, 128), bc::act::fadeTo(0.5, 255)})));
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

// SDL's software renderer drawing everything itself: the surface is not in the one layout our own
// pixel loops write, so the backend leaves every copy, stretch, turn and triangle to SDL.
std::unique_ptr<bc::Renderer> createSdlAloneRenderer(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<bc::SdlRenderer>(renderer, surface, bc::SdlRenderer::Output::Surface);
}

struct Figures {
    std::vector<double> update, draw, total;
};

// The scene from the start, its frames updated and drawn by `renderer`.
Figures measure(bool unscaled, bc::Renderer& renderer) {
    bc::Director director;
    director.setAnimationInterval(1.0 / 30.0);
    director.runWithScene(buildScene(director.random(), unscaled));
    for (int i = 0; i < kWarmUpFrames; ++i) {
        director.tick();
        renderer.drawFrame(director.drawList());
    }
    Figures figures;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const double t0 = threadCpuSeconds();
        director.tick();
        const double t1 = threadCpuSeconds();
        renderer.drawFrame(director.drawList());
        const double t2 = threadCpuSeconds();
        figures.update.push_back((t1 - t0) * 1e3);
        figures.draw.push_back((t2 - t1) * 1e3);
        figures.total.push_back((t2 - t0) * 1e3);
    }
    return figures;
}

void print(const char* what, const Figures& f) {
    std::printf("  %-34s update+draw median %6.3f  p95 %6.3f | update median %6.3f  p95 %6.3f | draw median %6.3f  "
                "p95 %6.3f\n",
                what, percentile(f.total, 0.5), percentile(f.total, 0.95), percentile(f.update, 0.5),
                percentile(f.update, 0.95), percentile(f.draw, 0.5), percentile(f.draw, 0.95));
}

}  // namespace

int main(int argc, char** argv) {
    const bool oursAlone = argc > 1 && std::strcmp(argv[1], "ours") == 0;
    auto ours = bc::createOffscreenRenderer(960, 640);
    auto sdlAlone = createSdlAloneRenderer(960, 640);
    if (!ours || !sdlAlone) {
        std::fprintf(stderr, "offscreen renderer unavailable\n");
        return 1;
    }
    std::printf("render_bench: %d sprites with running actions, offscreen software backend 960x640, CPU ms/frame\n",
                kSprites);
    for (bool unscaled : {false, true}) {
        std::printf(" %s\n", unscaled ? "every sprite at scale 1" : "sprites at scales 0.5 to 1.5");
        print("ours", measure(unscaled, *ours));
        if (!oursAlone) print("baseline: SDL's software renderer", measure(unscaled, *sdlAlone));
    }
    if (oursAlone) return 0;

    // Headless throughput: run as fast as possible for a few wall seconds, drawing every frame (as a
    // window does) and drawing nothing (as --headless does between screenshots).
    bc::Director director;
    director.setAnimationInterval(1.0 / 30.0);
    director.runWithScene(buildScene(director.random(), false));
    auto simulatedPerWallSecond = [&](const auto& step) {
        using Clock = std::chrono::steady_clock;
        const double simulatedStart = director.time();
        const auto wallStart = Clock::now();
        double wall = 0;
        while (wall < kThroughputWallSeconds) {
            for (int i = 0; i < 30; ++i) step();
            wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
        }
        return (director.time() - simulatedStart) / wall;
    };
    std::printf("  headless: %.1f simulated seconds per wall second (update + draw, 1/30 s frames)\n",
                simulatedPerWallSecond([&] {
                    director.tick();
                    ours->drawFrame(director.drawList());
                }));
    std::printf("  headless: %.1f simulated seconds per wall second (update only, as between shots)\n",
                simulatedPerWallSecond([&] { director.tick(); }));
    std::printf("  draw commands %zu, vertices %zu\n", director.drawList().commands().size(),
                director.drawList().vertexCount());
    return 0;
}
