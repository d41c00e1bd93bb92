// Our aligned copies against SDL's software renderer: random pictures (see-through RGBA and opaque in the
// frame's format), whole or in part, scaled up and down or kept, upright, quarter-turned, mirrored, at
// sub-pixel places on and off every edge, plain or with every opacity and colour, blended or added, drawn
// both ways over random frames and compared byte for byte (alpha composed exactly, see below), ours made
// afresh and from what an earlier copy kept.
#include <gtest/gtest.h>
#include <SDL.h>

#include <cstring>
#include <deque>
#include <random>
#include <vector>

#include "../../../engine/src/render/AlignedCopy.h"

namespace bc::test {
namespace {

// Targets are up to 50 pixels a side, so in a frame this small many of them cross an edge.
constexpr int kWidth = 67, kHeight = 45;

struct Picture {
    Image image;
    uint64_t id;
    bool opaque;
    SDL_Texture* texture = nullptr;
};

TEST(AlignedCopy, DrawsSdlsPixelsOrLeavesTheCopyToSdl) {
    SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(theirs && ours);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(theirs);
    ASSERT_TRUE(renderer);
    std::mt19937 random(1224);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    auto byte = [&] {
        const unsigned pick = random() % 4;
        return uint8_t(pick == 0 ? 255 : pick == 1 ? 0 : random());
    };

    std::deque<Picture> pictures;
    for (auto [w, h, opaque] : {std::tuple{24, 16, false}, {24, 16, true}, {7, 9, false}, {2, 3, true}, {31, 1, false}}) {
        Picture p{Image::filled(w, h, {}), pictures.size() + 1, opaque, nullptr};
        for (size_t i = 0; i < p.image.pixels.size(); ++i) p.image.pixels[i] = uint8_t(random());
        for (size_t i = 3; i < p.image.pixels.size(); i += 4) p.image.pixels[i] = opaque ? 255 : byte();
        const Uint32 format = opaque ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
        std::vector<uint8_t> converted(p.image.pixels.size());
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, p.image.pixels.data(), w * 4, format, converted.data(), w * 4);
        p.texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(p.texture, nullptr, converted.data(), w * 4);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
        pictures.push_back(std::move(p));
    }

    std::vector<uint8_t> background(size_t(theirs->pitch) * kHeight), exactAlpha(background.size());
    // Small enough that some copies are not kept and others push older ones out.
    KeptCopies kept(8 << 10);
    int drawn = 0, refused = 0, wrong = 0;
    for (int round = 0; round < 4000 && wrong < 5; ++round) {
        const Picture& picture = pictures[random() % pictures.size()];
        const Image& image = picture.image;
        AlignedCopy copy;
        copy.image = &image;
        copy.picture = picture.id;
        copy.inFrameFormat = picture.opaque;
        copy.source = {0, 0, image.width, image.height};
        if (random() % 3 == 0) {
            copy.source.x = int(random() % unsigned(image.width));
            copy.source.y = int(random() % unsigned(image.height));
            copy.source.w = 1 + int(random() % unsigned(image.width - copy.source.x));
            copy.source.h = 1 + int(random() % unsigned(image.height - copy.source.y));
        }
        // Kept at the source's size now and then, else scaled; whole pixels now and then, else not.
        const bool sameSize = random() % 5 == 0;
        float w = sameSize ? float(copy.source.w) : uniform(0.5f, 50);
        float h = sameSize ? float(copy.source.h) : uniform(0.5f, 50);
        float x = uniform(-w - 5, kWidth + 5), y = uniform(-h - 5, kHeight + 5);
        if (random() % 3 == 0) x = std::floor(x), y = std::floor(y), w = std::ceil(w), h = std::ceil(h);
        copy.target = {x, y, w, h};
        copy.angle = random() % 2 ? 90 : 0;
        copy.flip = SDL_RendererFlip(random() % 4);
        const bool white = random() % 4 == 0;
        copy.colour = white ? Rgba{255, 255, 255, 255} : Rgba{byte(), byte(), byte(), byte()};
        copy.additive = random() % 3 == 0;

        for (uint8_t& b : background) b = uint8_t(random());
        std::memcpy(ours->pixels, background.data(), background.size());
        SDL_SetTextureBlendMode(picture.texture, copy.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        auto drawBySdl = [&](uint8_t red) {
            std::memcpy(theirs->pixels, background.data(), background.size());
            SDL_SetTextureColorMod(picture.texture, red, copy.colour.g, copy.colour.b);
            SDL_SetTextureAlphaMod(picture.texture, copy.colour.a);
            SDL_RenderCopyExF(renderer, picture.texture, &copy.source, &copy.target, copy.angle, nullptr, copy.flip);
            SDL_RenderFlush(renderer);
        };
        const bool plainBlend = !copy.additive && copy.colour == Rgba{255, 255, 255, 255};
        // A plain blend keeps the colours of SDL's plain copy, but composes alpha exactly, as SDL's
        // modulated copy does: a red modulation of 254 picks that copy and leaves the alpha alone.
        if (plainBlend) {
            drawBySdl(254);
            std::memcpy(exactAlpha.data(), theirs->pixels, exactAlpha.size());
        }
        drawBySdl(copy.colour.r);
        if (plainBlend) {
            auto* expected = static_cast<uint8_t*>(theirs->pixels);
            for (size_t i = 3; i < exactAlpha.size(); i += 4) expected[i] = exactAlpha[i];
        }

        if (!drawAlignedCopy(copy, ours, kept)) {
            ++refused;
            EXPECT_EQ(std::memcmp(ours->pixels, background.data(), background.size()), 0) << "round " << round;
            continue;
        }
        ++drawn;
#if !defined(__x86_64__) && !defined(__i386__)
        // Off x86 SDL blends a picture in the frame's own layout with a C loop that rounds otherwise;
        // ours keeps the rounding of x86 (its MMX blitter), so SDL is no reference for a plain blend
        // whose last step is in that layout. Such copies are checked on x86; scripts/test-arm64.sh
        // compares whole frames between the two processors.
        const bool upright = copy.angle == 0 && copy.flip == SDL_FLIP_NONE;
        const bool asItIs = copy.source.w == image.width && copy.source.h == image.height &&
                            int(w) == image.width && int(h) == image.height;
        if (plainBlend && (upright || asItIs ? copy.inFrameFormat : true)) continue;
#endif
        // Drawn twice more: made again, which keeps it, then from the pixels kept.
        for (const char* which : {"made", "made again", "kept"}) {
            if (std::memcmp(ours->pixels, theirs->pixels, background.size()) != 0 && ++wrong)
                ADD_FAILURE() << "round " << round << ", " << which << ": " << copy.source.x << "," << copy.source.y
                              << " " << copy.source.w << "x" << copy.source.h << " of " << image.width << "x"
                              << image.height << " to " << x << "," << y << " " << w << "x" << h << ", turned "
                              << copy.angle << ", flip " << copy.flip << (copy.additive ? ", added" : ", blended");
            std::memcpy(ours->pixels, background.data(), background.size());
            EXPECT_TRUE(drawAlignedCopy(copy, ours, kept));
        }
    }
    EXPECT_LE(kept.bytes(), size_t(8 << 10));
    EXPECT_EQ(wrong, 0);
    // Refused: upright unscaled plain blends.
    EXPECT_GT(drawn, 5 * refused) << drawn << " drawn, " << refused << " refused";
    for (Picture& p : pictures) SDL_DestroyTexture(p.texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(theirs);
    SDL_FreeSurface(ours);
}

}  // namespace
}  // namespace bc::test
