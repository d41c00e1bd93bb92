// Our triangle rasteriser against SDL's software renderer: the same random batches (rotated and scaled
// sprite quads, loose triangles, slivers, corners off every edge, every opacity, colour and alpha
// modulation, blended and added, opaque and see-through pictures) drawn both ways over random frames,
// compared byte for byte.
#include <gtest/gtest.h>
#include <SDL.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <random>
#include <vector>

#include "../../../engine/src/render/TriangleRaster.h"

namespace bc::test {
namespace {

constexpr int kWidth = 61, kHeight = 47;  // odd sizes, so that no row is a whole number of vectors

struct Picture {
    int width, height;
    std::vector<uint8_t> rgba;
    SDL_Texture* texture = nullptr;
};

class TriangleRaster : public ::testing::Test {
  protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(surface_);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_TRUE(renderer_);
    }
    void TearDown() override {
        for (Picture& p : pictures_) SDL_DestroyTexture(p.texture);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    // Random pixels; see-through pictures have alpha 0, 255 and everything between, and are uploaded
    // as RGBA like the game's, opaque ones in the frame's own format.
    Picture& addPicture(int width, int height, bool opaque) {
        Picture p{width, height, std::vector<uint8_t>(size_t(width) * height * 4), nullptr};
        for (size_t i = 0; i < p.rgba.size(); ++i) p.rgba[i] = uint8_t(random_());
        for (size_t i = 3; i < p.rgba.size(); i += 4) {
            const unsigned pick = random_() % 4;
            p.rgba[i] = opaque || pick == 0 ? 255 : pick == 1 ? 0 : uint8_t(random_());
        }
        const Uint32 format = opaque ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
        p.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, width, height);
        std::vector<uint8_t> converted(p.rgba.size());
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), width * 4, format, converted.data(),
                          width * 4);
        SDL_UpdateTexture(p.texture, nullptr, converted.data(), width * 4);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
        pictures_.push_back(std::move(p));
        return pictures_.back();
    }

    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

    SDL_Color randomColour() {
        auto channel = [&] {
            const unsigned pick = random_() % 4;
            return Uint8(pick == 0 ? 255 : pick == 1 ? 0 : random_());
        };
        const bool white = random_() % 3 == 0;
        return {white ? Uint8(255) : channel(), white ? Uint8(255) : channel(), white ? Uint8(255) : channel(),
                channel()};
    }

    // A sprite's quad as the renderer batches it: corners 0 1 2 and 0 2 3, turned and scaled about a
    // centre anywhere on or just off the frame, showing all or part of the picture, maybe mirrored.
    void addSpriteQuad(std::vector<SDL_Vertex>& batch) {
        const float cx = uniform(-15, kWidth + 15), cy = uniform(-15, kHeight + 15);
        const float hw = uniform(0.3f, 40), hh = uniform(0.3f, 40);
        const float angle = random_() % 8 == 0 ? float(random_() % 4) * 1.5707964f : uniform(0, 6.2831855f);
        const float c = std::cos(angle), s = std::sin(angle);
        float u0 = uniform(0, 1), u1 = uniform(0, 1), v0 = uniform(0, 1), v1 = uniform(0, 1);
        if (random_() % 2) u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        if (random_() % 4 == 0) std::swap(u0, u1);
        const float corners[4][4] = {{-hw, -hh, u0, v0}, {hw, -hh, u1, v0}, {hw, hh, u1, v1}, {-hw, hh, u0, v1}};
        const SDL_Color colour = randomColour();
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            const float x = corners[i][0], y = corners[i][1];
            v[i] = {{cx + x * c - y * s, cy + x * s + y * c}, colour, {corners[i][2], corners[i][3]}};
        }
        for (int i : {0, 1, 2, 0, 2, 3}) batch.push_back(v[i]);
    }

    // A loose triangle, a sliver now and then, its own colour at each corner now and then.
    void addLooseTriangle(std::vector<SDL_Vertex>& batch) {
        const SDL_Color colour = randomColour();
        const bool sliver = random_() % 6 == 0;
        const float x = uniform(-30, kWidth + 30), y = uniform(-30, kHeight + 30);
        for (int i = 0; i < 3; ++i) {
            SDL_Vertex v{{x + uniform(-40, 40), y + uniform(-40, 40)}, colour, {uniform(0, 1), uniform(0, 1)}};
            if (sliver && i == 2) v.position = {batch.back().position.x + 0.5f, batch.back().position.y + 30};
            if (random_() % 40 == 0) v.color = randomColour();
            batch.push_back(v);
        }
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::deque<Picture> pictures_;  // stays put as pictures are added
    std::mt19937 random_{20261224};
};

TEST_F(TriangleRaster, DrawsSdlsPixelsOrLeavesTheBatchToSdl) {
    const Picture* pictures[] = {&addPicture(64, 64, false), &addPicture(64, 64, true), &addPicture(7, 5, false),
                                 &addPicture(1, 1, false), &addPicture(33, 2, true)};
    std::vector<uint8_t> background(size_t(surface_->pitch) * kHeight), ours;
    int drawn = 0, refused = 0, wrong = 0;
    for (int round = 0; round < 3000 && wrong < 5; ++round) {
        const Picture& picture = *pictures[random_() % 5];
        const bool additive = random_() % 3 == 0;
        std::vector<SDL_Vertex> batch;
        for (int shapes = 1 + int(random_() % 5); shapes > 0; --shapes) {
            if (random_() % 3) addSpriteQuad(batch);
            else addLooseTriangle(batch);
        }
        for (uint8_t& byte : background) byte = uint8_t(random_());

        std::memcpy(surface_->pixels, background.data(), background.size());
        SDL_SetTextureBlendMode(picture.texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, picture.texture, batch.data(), int(batch.size()), nullptr, 0);
        SDL_RenderFlush(renderer_);

        ours = background;
        RasterVertices vertices;
        vertices.xy = &batch[0].position.x;
        vertices.colour = &batch[0].color.r;
        vertices.uv = &batch[0].tex_coord.x;
        vertices.xyStride = vertices.colourStride = vertices.uvStride = sizeof(SDL_Vertex);
        vertices.count = batch.size();
        RasterFrame frame{ours.data(), kWidth, kHeight, surface_->pitch, 0, 0, kWidth, kHeight};
        if (!drawTriangles(vertices, {picture.rgba.data(), picture.width, picture.height}, additive, frame)) {
            ++refused;
            EXPECT_EQ(ours, background) << "round " << round << ": refused, yet drew";
            continue;
        }
        ++drawn;
        if (std::memcmp(ours.data(), surface_->pixels, ours.size()) != 0) {
            ++wrong;
            ADD_FAILURE() << "round " << round << ": " << batch.size() / 3 << " triangles of a " << picture.width
                          << "x" << picture.height << " picture, " << (additive ? "added" : "blended");
        }
    }
    EXPECT_EQ(wrong, 0);
    // Refusals are the batches SDL draws partly as rectangles or with colours varying over a triangle.
    EXPECT_GT(drawn, 4 * refused) << drawn << " drawn, " << refused << " refused";
}

}  // namespace
}  // namespace bc::test
