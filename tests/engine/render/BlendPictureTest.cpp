// The offscreen backend blends unscaled see-through pictures into the surface itself. Each case draws the
// same layers through our renderer and through SDL's own copy on a bare software renderer: every colour
// must agree, and the alpha be composed exactly.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "../../../engine/src/render/BlendPicture.h"
#include "engine/DrawList.h"
#include "engine/ImageTexture.h"
#include "engine/Renderer.h"

namespace bc::test {
namespace {

constexpr int kWidth = 960, kHeight = 640;

TEST(BlendPicture, RowHasSdlsColoursAndExactAlphaForEveryAlphaAndByte) {
    // Picture row y has alpha y and colours running through every byte along the row; over 256 rounds
    // each frame channel meets every picture byte at every alpha, and the frame's alpha every picture
    // alpha. An odd width leaves a tail after the groups of four.
    constexpr int w = 257, h = 256;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(surface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    ASSERT_TRUE(texture);
    std::vector<uint8_t> picture(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &picture[size_t(y * w + x) * 4];
            p[0] = uint8_t(x), p[1] = uint8_t(255 - x), p[2] = uint8_t(x * 7 + 1), p[3] = uint8_t(y);
        }
    SDL_UpdateTexture(texture, nullptr, picture.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    std::vector<uint8_t> ours(size_t(w) * h * 4);
    int wrong = 0;
    for (int round = 0; round < 256; ++round) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Uint32 under = SDL_MapRGBA(surface->format, Uint8(x * 3 + round), Uint8(x * 5 + round),
                                                 Uint8(x * 11 + round), Uint8(x + round));
                std::memcpy(pixels + size_t(y) * surface->pitch + size_t(x) * 4, &under, 4);
            }
        for (int y = 0; y < h; ++y)
            std::memcpy(&ours[size_t(y * w) * 4], pixels + size_t(y) * surface->pitch, w * 4);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderFlush(renderer);
        for (int y = 0; y < h; ++y) {
            uint8_t* row = &ours[size_t(y * w) * 4];
            uint8_t* expected = pixels + size_t(y) * surface->pitch;
            // SDL's colours; the alpha composed exactly, where SDL's copy rounds it down a step.
            for (int x = 0; x < w; ++x) expected[x * 4 + 3] = uint8_t(y + row[x * 4 + 3] * (255 - y) / 255);
            blendPictureRow(&picture[size_t(y * w) * 4], row, w);
            if (std::memcmp(row, expected, w * 4) != 0 && ++wrong < 5)
                ADD_FAILURE() << "round " << round << ", alpha " << y;
        }
    }
    EXPECT_EQ(wrong, 0);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// Random pixels; a third of them fully clear, a sixth fully solid, the rest any alpha.
Image randomPicture(int w, int h, uint8_t minAlpha, std::mt19937& random) {
    Image image = Image::filled(w, h, {});
    for (uint8_t& byte : image.pixels) byte = uint8_t(random());
    for (size_t i = 3; i < image.pixels.size(); i += 4) {
        const unsigned pick = random() % 6;
        uint8_t& alpha = image.pixels[i];
        alpha = pick < 2 ? 0 : pick == 2 ? 255 : alpha;
        if (alpha < minAlpha) alpha = minAlpha;
    }
    return image;
}

// One layer: the part `src` (pixels) of a picture drawn at `dst` (pixels from the top left, any size).
struct Layer {
    std::shared_ptr<ImageTexture> picture;
    SDL_Rect src;
    SDL_FRect dst;
};

void addLayer(DrawList& list, const Layer& layer) {
    const Image& image = layer.picture->image();
    const float u0 = float(layer.src.x) / image.width, u1 = float(layer.src.x + layer.src.w) / image.width;
    const float v0 = float(layer.src.y) / image.height, v1 = float(layer.src.y + layer.src.h) / image.height;
    const float left = layer.dst.x, right = layer.dst.x + layer.dst.w;
    const float top = kHeight - layer.dst.y, bottom = top - layer.dst.h;  // design y grows upwards
    const Vertex corners[4] = {{{left, bottom}, u0, v1, 255, 255, 255, 255},
                               {{right, bottom}, u1, v1, 255, 255, 255, 255},
                               {{right, top}, u1, v0, 255, 255, 255, 255},
                               {{left, top}, u0, v0, 255, 255, 255, 255}};
    list.addQuad(layer.picture, BlendMode::Normal, corners);
}

// The same layers through SDL's blended copy alone, read back as RGBA.
Image drawnBySdl(const std::vector<Layer>& layers) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    std::vector<SDL_Texture*> textures;
    for (const Layer& layer : layers) {
        const Image& image = layer.picture->image();
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 image.width, image.height);
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_RenderCopyF(renderer, texture, &layer.src, &layer.dst);
        textures.push_back(texture);
    }
    Image frame = Image::filled(kWidth, kHeight, {});
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), kWidth * 4);
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return frame;
}

TEST(BlendPicture, FrameMatchesSdlsCopyForPicturesInsideAndAcrossEveryEdge) {
    std::mt19937 random(7);
    auto whole = [](std::shared_ptr<ImageTexture> picture, float x, float y) {
        const Image& image = picture->image();
        return Layer{
            picture, {0, 0, image.width, image.height}, {x, y, float(image.width), float(image.height)}};
    };
    auto make = [&](int w, int h, uint8_t minAlpha = 0) {
        return ImageTexture::create(randomPicture(w, h, minAlpha, random));
    };
    std::vector<Layer> layers = {
        whole(make(kWidth, kHeight, 255), 0, 0),  // an opaque background, copied by SDL
        // Stretched over the frame by SDL, queued before the pictures blended by hand, and leaving the
        // frame's alpha uneven.
        {make(301, 199), {0, 0, 301, 199}, {0, 0, float(kWidth), float(kHeight)}},
        whole(make(37, 23), 101, 77),
        whole(make(1, 1), 500, 300),
        whole(make(3, 5), 0, 0),
        whole(make(255, 131), 333, 211),
        whole(make(121, 65), -40, 120),          // across the left edge
        whole(make(121, 65), 900, 333),          // the right
        whole(make(77, 91), 421, -50),           // the top
        whole(make(77, 91), 123, 600),           // the bottom
        whole(make(99, 99), -33, -45),           // the top left corner
        whole(make(99, 99), 901, 597),           // the bottom right corner
        whole(make(kWidth + 20, 50), -10, 400),  // wider than the frame
        whole(make(40, 40), -40, 10),            // just off the left: nothing shown
        whole(make(40, 40), 100, kHeight),       // just below
    };
    // A frame of a sheet: a part away from the picture's top left corner, across the left edge too.
    auto sheet = make(200, 150);
    layers.push_back({sheet, {51, 37, 63, 45}, {700, 20, 63, 45}});
    layers.push_back({sheet, {101, 7, 83, 61}, {-17, 555, 83, 61}});
    // Between whole pixels: SDL cuts place and size toward zero, then copies the picture unscaled when that
    // leaves its size and stretches it when not.
    auto between = make(45, 33);
    layers.push_back(whole(between, 250.25f, 400.75f));
    layers.push_back(whole(between, -20.75f, 300.5f));
    layers.push_back({between, {0, 0, 45, 33}, {520.5f, -10.25f, 45.75f, 33.5f}});
    layers.push_back({between, {0, 0, 45, 33}, {600.5f, 80.75f, 44.75f, 33.25f}});
    // Opaque pictures, copied rather than blended, placed and cut the same way.
    auto solidSheet = make(90, 70, 255);
    layers.push_back(whole(solidSheet, 140.5f, 500.25f));
    layers.push_back(whole(solidSheet, -30.25f, -20.75f));
    layers.push_back(whole(solidSheet, 910, 600));
    layers.push_back({solidSheet, {10, 5, 40, 30}, {800.75f, 250.5f, 40.5f, 30.25f}});

    DrawList list;
    for (const Layer& layer : layers) addLayer(list, layer);
    auto renderer = createOffscreenRenderer(kWidth, kHeight);
    ASSERT_TRUE(renderer);
    renderer->drawFrame(list);
    const Image ours = renderer->readFrame();
    const Image theirs = drawnBySdl(layers);
    ASSERT_EQ(ours.pixels.size(), theirs.pixels.size());
    // SDL's colours, and the opaque frame still opaque (SDL's own copy leaves it a step below).
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Rgba expected = theirs.at(x, y);
            expected.a = 255;
            if (!(ours.at(x, y) == expected) && ++differing < 5) ADD_FAILURE() << "at " << x << ", " << y;
        }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace bc::test
