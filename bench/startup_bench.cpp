// Start-up benchmark (needs a display, e.g. under xvfb-run): for the game in a window (--seconds 0.03:
// one frame) and, as the baseline, for a bare SDL program (this one with --bare) that opens the same
// 960 x 640 window with a renderer, clears, presents once and exits, two wall times from exec:
// - to the first presented frame, which each process stamps with the steady clock into a file (the
//   game through --first-present);
// - to the process's exit after that frame, shutdown included.
// Medians of interleaved runs.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "BenchTools.h"

namespace {

constexpr int kRuns = 11;

void stampSteadyClock(const char* path) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::ofstream(path, std::ios::trunc) << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << "\n";
}

int bareWindow(const char* presentFile) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("thisGame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 640,
                                          SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    stampSteadyClock(presentFile);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

struct Timing {
    double toPresent = -1, toExit = -1;
};

// Runs `command`, which writes the steady clock at its first present into `presentFile`.
Timing timeStart(const std::string& command, const std::string& presentFile) {
    std::filesystem::remove(presentFile);
    const double start = bench::wallMs();
    Timing t;
    t.toExit = bench::timeCommandMs(command);
    long long presentNs = 0;
    if (std::ifstream(presentFile) >> presentNs) t.toPresent = double(presentNs) / 1e6 - start;
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--bare") == 0) return bareWindow(argv[2]);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "startup_bench needs a display (run it under xvfb-run)\n");
        return 1;
    }
    const std::string dir = std::filesystem::temp_directory_path().string() + "/bc-startup-bench";
    const std::string present = dir + "-present";
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::vector<double> gamePresent, gameExit, barePresent, bareExit;
    for (int run = 0; run < kRuns; ++run) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const Timing game =
            timeStart(bench::gameCommand("--seconds 0.03 --data-dir " + dir + " --first-present " + present), present);
        const Timing bare = timeStart("SDL_AUDIODRIVER=dummy " + self + " --bare " + present, present);
        gamePresent.push_back(game.toPresent);
        gameExit.push_back(game.toExit);
        barePresent.push_back(bare.toPresent);
        bareExit.push_back(bare.toExit);
    }
    std::filesystem::remove_all(dir);
    std::filesystem::remove(present);
    const double gp = bench::median(gamePresent), bp = bench::median(barePresent);
    const double ge = bench::median(gameExit), be = bench::median(bareExit);
    std::printf("startup_bench: wall time from exec, median of %d interleaved runs\n", kRuns);
    std::printf("                     to the first present   to the exit after it\n");
    std::printf("  game in a window   %9.1f ms           %9.1f ms\n", gp, ge);
    std::printf("  bare SDL window    %9.1f ms           %9.1f ms (baseline)\n", bp, be);
    std::printf("  difference         %+9.1f ms           %+9.1f ms\n", gp - bp, ge - be);
    return 0;
}
