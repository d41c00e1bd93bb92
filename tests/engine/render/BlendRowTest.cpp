// The row blend the offscreen backend fills see-through colours with, against SDL's own blended fill, for
// every opacity and every pair of colour and destination bytes.
#include <gtest/gtest.h>
#include <SDL.h>

#include <cstring>
#include <vector>

#include "../../../engine/src/render/BlendRow.h"

namespace bc::test {
namespace {

TEST(BlendRow, MatchesSdlsBlendedFillForEveryOpacity) {
    // One row of 256 pixels: each channel of the destination (alpha too) runs through every byte value,
    // each in its own order; the colour's channels run through them as the outer loop goes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(surface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int i = 0; i < 256; ++i) pixels[i] = SDL_MapRGBA(surface->format, (i * 5) & 255, 255 - i, i, (i * 3) & 255);
    const std::vector<uint8_t> background(reinterpret_cast<uint8_t*>(pixels), reinterpret_cast<uint8_t*>(pixels) + 1024);

    int wrong = 0;
    std::vector<uint8_t> colourRow(1024), ours;
    for (int alpha = 0; alpha < 255; ++alpha)
        for (int c = 0; c < 256; ++c) {
            const Uint8 r = Uint8(c), g = Uint8(255 - c), b = Uint8((c * 7) & 255);
            std::memcpy(pixels, background.data(), 1024);
            SDL_SetRenderDrawColor(renderer, r, g, b, Uint8(alpha));
            SDL_RenderFillRect(renderer, nullptr);
            SDL_RenderFlush(renderer);
            const Uint32 opaque = SDL_MapRGBA(surface->format, r, g, b, 255);
            for (int i = 0; i < 256; ++i) std::memcpy(&colourRow[size_t(i) * 4], &opaque, 4);
            ours = background;
            blendBytes(colourRow.data(), ours.data(), ours.size(), uint8_t(alpha));
            if (std::memcmp(ours.data(), pixels, 1024) != 0 && ++wrong < 5)
                ADD_FAILURE() << "opacity " << alpha << ", colour " << int(r) << " " << int(g) << " " << int(b);
        }
    EXPECT_EQ(wrong, 0);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TEST(BlendRow, BlendsAnyLengthAndLeavesTheRestAlone) {
    // Lengths around the vector chunk: the tail is blended like the body and nothing past it is touched.
    for (size_t count : {size_t(0), size_t(1), size_t(31), size_t(32), size_t(33), size_t(100)}) {
        std::vector<uint8_t> src(count, 200), dst(count + 4, 100);
        blendBytes(src.data(), dst.data(), count, 51);
        for (size_t i = 0; i < count; ++i) ASSERT_EQ(dst[i], 200 * 51 / 255 + 100 * 204 / 255) << count << " at " << i;
        for (size_t i = count; i < count + 4; ++i) ASSERT_EQ(dst[i], 100) << count;
    }
}

}  // namespace
}  // namespace bc::test
