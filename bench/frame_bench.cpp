// Frame benchmark on the busiest screen: the draw lists of every frame of the selection screen in the
// tour (bench/tour.input), recorded as the game plays them, drawn again through our renderer and, as the baseline,
// through a minimal SDL loop that draws the same triangles with one SDL_RenderGeometry call per batch
// on the same software rasteriser and surface. Also breaks our renderer's time down by kind of batch.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "BenchTools.h"
#include "engine/DrawList.h"
#include "engine/ImageTexture.h"
#include "engine/Renderer.h"

namespace {

// The game is played once through bench::replay, whose per-frame callback copies each matching
// draw list, and the timing begins only after that run has ended. The copies are then fed in turn
// to the renderer under test and to MinimalSdl, so both draw identical input with no game logic in
// the measured time. A last pass splits the same lists into single batches and sums their cost
// under a text label. The times are CPU time of the main thread in milliseconds.
constexpr const char kScreen[] = "GamePlaySceneSelection";
// Passes over the recorded lists. MinimalSdl uploads a picture the first time it draws it, inside
// the timed call, so with one pass those uploads weigh fully on its mean and maximum; more passes
// would dilute them.
constexpr int kRounds = 1;

// The minimal loop: pictures uploaded as they are, every batch drawn as triangles.
struct MinimalSdl {
    // Must stay declared before the renderer: members are initialised in declaration order, and
    // the renderer is built on this surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // Keyed by address without owning the picture, so the draw lists must outlive this object; a
    // freed address could be reused and find the wrong upload. In main the lists are declared
    // first and so destroyed last.
    std::map<const bc::Texture*, SDL_Texture*> textures;
    std::vector<SDL_Vertex> vertices;

    // Textures belong to the renderer and the renderer draws into the surface, hence this order of
    // release.
    ~MinimalSdl() {
        for (auto& [key, texture] : textures) SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // The map lookup inserts a null entry for a new picture, and null is what triggers the upload.
    // The static_cast does no check, so each texture passed in has to be an ImageTexture.
    SDL_Texture* texture(const std::shared_ptr<const bc::Texture>& texture) {
        auto& uploaded = textures[texture.get()];
        if (!uploaded) {
            const auto& image = static_cast<const bc::ImageTexture&>(*texture).image();
            uploaded = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                         image.height);
            // The last argument is the length of a row in bytes, at four bytes per RGBA pixel: a
            // 64 pixel wide picture gives 256.
            SDL_UpdateTexture(uploaded, nullptr, image.pixels.data(), image.width * 4);
        }
        return uploaded;
    }
    void draw(const bc::DrawList& list) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const bc::DrawCommand& command : list.commands()) {
            SDL_Texture* t = command.texture ? texture(command.texture) : nullptr;
            const SDL_BlendMode blend =
                command.blend == bc::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
            // SDL takes the blend mode from the texture for textured triangles and from the draw
            // state for untextured ones, so both are set.
            if (t) SDL_SetTextureBlendMode(t, blend);
            SDL_SetRenderDrawBlendMode(renderer, blend);
            vertices.clear();
            // The lists have y pointing up and SDL has it pointing down: y = 600 becomes 640 - 600
            // = 40.
            for (const bc::Vertex& v : command.vertices)
                vertices.push_back({{v.position.x, 640 - v.position.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
            // Without an index array SDL wants a vertex count divisible by three, so an incomplete
            // last triangle is dropped: 8 vertices are sent as 6.
            SDL_RenderGeometry(renderer, t, vertices.data(), int(vertices.size() - vertices.size() % 3), nullptr,
                               0);
        }
        // SDL may queue draw calls; flushing makes the rasterising happen inside the caller's
        // timed section.
        SDL_RenderFlush(renderer);
    }
};

}  // namespace

int main() {
    std::vector<bc::DrawList> lists;
    std::vector<double> gameFrames;
    bench::ReplayOptions options;
    options.script = bench::benchFile("tour.input");
    options.seconds = 58;
    // Runs after the replay has read its clocks for the frame, so the copying does not count
    // towards cpuMs.
    options.afterFrame = [&](bc::Runtime& runtime, size_t) {
        if (bc::runningScreenName(runtime.director()) == kScreen) lists.push_back(runtime.director().drawList());
    };
    const auto frames = bench::replay(options);
    // Frames that build or enter a screen are left out here, though their draw lists are still
    // recorded, so this can hold fewer samples than there are lists.
    for (const auto& f : frames)
        if (f.screen == kScreen && !f.switching) gameFrames.push_back(f.cpuMs);
    // Also guards the divisions by lists.size() below.
    if (lists.empty()) return 1;

    auto ours = bc::createOffscreenRenderer(960, 640);
    MinimalSdl minimal;
    std::vector<double> oursMs, minimalMs;
    for (int round = 0; round < kRounds; ++round)
        for (const bc::DrawList& list : lists) {  // interleaved, frame by frame
            double t0 = bench::threadCpuMs();
            ours->drawFrame(list);
            oursMs.push_back(bench::threadCpuMs() - t0);
            t0 = bench::threadCpuMs();
            minimal.draw(list);
            minimalMs.push_back(bench::threadCpuMs() - t0);
        }
    size_t commands = 0, vertices = 0;
    for (const auto& list : lists) commands += list.commands().size(), vertices += list.vertexCount();
    const auto o = bench::stats(oursMs), m = bench::stats(minimalMs), g = bench::stats(gameFrames);
    std::printf("frame_bench: selection screen, %zu recorded frames x %d, %.0f batches and %.0f vertices a frame\n",
                lists.size(), kRounds, double(commands) / lists.size(), double(vertices) / lists.size());
    std::printf("  update + draw in the game       mean %6.3f  p99 %6.3f  max %6.3f ms\n", g.mean, g.p99, g.max);
    std::printf("  draw, our renderer              mean %6.3f  p99 %6.3f  max %6.3f ms\n", o.mean, o.p99, o.max);
    std::printf("  draw, minimal SDL loop          mean %6.3f  p99 %6.3f  max %6.3f ms (baseline)\n", m.mean, m.p99,
                m.max);

    // Where our renderer's time goes: each batch drawn alone (less an empty frame), by kind.
    bc::DrawList empty;
    // A batch drawn alone also pays for a whole frame's clear. The median of 50 empty frames
    // estimates that share: 0.50 ms measured with a 0.20 ms clear counts as 0.30 ms.
    std::vector<double> clearMs;
    for (int i = 0; i < 50; ++i) {
        const double t0 = bench::threadCpuMs();
        ours->drawFrame(empty);
        clearMs.push_back(bench::threadCpuMs() - t0);
    }
    const double clear = bench::median(clearMs);
    std::map<std::string, std::pair<double, int>> kinds;
    for (const bc::DrawList& list : lists)
        for (const bc::DrawCommand& command : list.commands()) {
            std::string kind = command.blend == bc::BlendMode::Additive ? "additive " : "";
            if (const auto* picture = dynamic_cast<const bc::ImageTexture*>(command.texture.get())) {
                const bc::Image& image = picture->image();
                bool opaque = true;
                // Byte 3 of each RGBA pixel is its alpha; the scan stops at the first pixel that
                // is not fully opaque.
                for (size_t i = 3; i < image.pixels.size() && opaque; i += 4) opaque = image.pixels[i] == 255;
                kind += (opaque ? "opaque " : "see-through ") + std::to_string(image.width) + "x" +
                        std::to_string(image.height);
            } else {
                kind += "untextured";
            }
            // A vertex colour of 255 in all four channels leaves the picture unchanged, so one
            // differing vertex is enough to mark the batch.
            const bool modulated = std::any_of(command.vertices.begin(), command.vertices.end(), [](auto& v) {
                return v.r != 255 || v.g != 255 || v.b != 255 || v.a != 255;
            });
            kind += modulated ? " modulated" : "";
            // A quad is two triangles, six vertices: 24 vertices print as 4 quads.
            kind += ", " + std::to_string(command.vertices.size() / 6) + " quads";
            bc::DrawList one;
            // Built before the clock is read, so only the drawing is timed.
            one.addTriangles(command.texture, command.blend, command.vertices.data(), command.vertices.size());
            const double t0 = bench::threadCpuMs();
            ours->drawFrame(one);
            kinds[kind].first += bench::threadCpuMs() - t0 - clear;
            kinds[kind].second++;
        }
    std::printf("  empty frame (clear) %.3f ms; batches by kind, ms per frame:\n", clear);
    // The sum is spread over all recorded frames, not over the batches: 3 ms in total across 500
    // frames is 0.006 ms and is not printed. The count in brackets covers the whole recording.
    for (const auto& [kind, cost] : kinds)
        if (cost.first / lists.size() > 0.01)
            std::printf("    %7.3f  %s (%d)\n", cost.first / lists.size(), kind.c_str(), cost.second);
    return 0;
}
