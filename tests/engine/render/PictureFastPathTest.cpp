// The backend draws opaque pictures without blending and single-colour ones as filled rectangles. Each
// case draws a picture over a varied background twice: once as it is, taking the fast path, and once
// with its top-left pixel changed so that the ordinary blended copy draws it. Away from that pixel the
// two frames must agree exactly.
#include <gtest/gtest.h>

#include "engine/DrawList.h"
#include "engine/ImageTexture.h"
#include "engine/Renderer.h"

namespace bc::test {
namespace {

struct FastPathCase {
    const char* name;
    bool solid;         // one colour, else a varied picture
    uint8_t alpha;      // of every pixel
    Rgba tint;          // vertex colour and opacity
    BlendMode blend;
    Rect rect;          // design units; the output is 960 x 640
    bool mirrored;
};

/// How the test runner names a case.
void PrintTo(const FastPathCase& c, std::ostream* os) {
    *os << c.name;
}

Image varied(int w, int h, uint8_t alpha, unsigned seed) {
    Image image = Image::filled(w, h, {});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            image.set(x, y, {uint8_t(seed >> 8), uint8_t(seed >> 16), uint8_t(seed >> 24), alpha});
        }
    return image;
}

void addPicture(DrawList& list, const std::shared_ptr<const Texture>& texture, BlendMode blend, Rect r, Rgba tint,
                bool mirrored) {
    const float left = r.origin.x, right = r.origin.x + r.size.width;
    const float bottom = r.origin.y, top = r.origin.y + r.size.height;
    const float u0 = mirrored ? 1.0f : 0.0f, u1 = 1.0f - u0;
    Vertex corners[4];
    const Vec2 points[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) corners[i] = {points[i], us[i], vs[i], tint.r, tint.g, tint.b, tint.a};
    list.addQuad(texture, blend, corners);
}

class PictureFastPath : public ::testing::TestWithParam<FastPathCase> {};

TEST_P(PictureFastPath, GivesThePixelsOfTheBlendedCopy) {
    const FastPathCase& c = GetParam();
    auto renderer = createOffscreenRenderer(960, 640);
    ASSERT_TRUE(renderer);
    auto background = ImageTexture::create(varied(960, 640, 255, 1));
    Image picture = c.solid ? Image::filled(120, 80, {200, 90, 30, c.alpha}) : varied(120, 80, c.alpha, 2);
    Image spoilt = picture;
    spoilt.set(0, 0, {1, 2, 3, 254});

    auto draw = [&](const Image& image) {
        DrawList list;
        addPicture(list, background, BlendMode::Normal, Rect(0, 0, 960, 640), {255, 255, 255, 255}, false);
        addPicture(list, ImageTexture::create(image), c.blend, c.rect, c.tint, c.mirrored);
        renderer->drawFrame(list);
        return renderer->readFrame();
    };
    const Image fast = draw(picture);
    const Image plain = draw(spoilt);
    ASSERT_EQ(fast.pixels.size(), plain.pixels.size());

    // The changed pixel lands at one corner of the rectangle (the mirrored one at the other side).
    const float cornerX = c.mirrored ? c.rect.origin.x + c.rect.size.width : c.rect.origin.x;
    const float cornerY = 640 - (c.rect.origin.y + c.rect.size.height);
    // A stretched picture spreads that pixel over a few of the output's, and filtering one further.
    const float margin = 3 + 2 * std::max(c.rect.size.width / 120, c.rect.size.height / 80);
    int differing = 0;
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 960; ++x) {
            if (std::abs(x - cornerX) < margin && std::abs(y - cornerY) < margin) continue;
            differing += fast.at(x, y) == plain.at(x, y) ? 0 : 1;
        }
    EXPECT_EQ(differing, 0);
}

const Rgba kUntinted{255, 255, 255, 255};
const Rect kUnscaled(100, 200, 120, 80);
const Rect kStretched(100.4f, 200.7f, 173.3f, 91.6f);
const Rect kFullScreen(0, 0, 960, 640);

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureFastPath,
    ::testing::Values(
        FastPathCase{"OpaqueUntinted", false, 255, kUntinted, BlendMode::Normal, kUnscaled, false},
        FastPathCase{"OpaqueAcrossTheLeftEdge", false, 255, kUntinted, BlendMode::Normal, Rect(-40, 200, 120, 80), false},
        FastPathCase{"OpaqueAcrossTheTopRightCorner", false, 255, kUntinted, BlendMode::Normal, Rect(900, 590, 120, 80),
                     false},
        FastPathCase{"OpaqueStretchedMirrored", false, 255, kUntinted, BlendMode::Normal, kStretched, true},
        FastPathCase{"OpaqueFading", false, 255, {255, 255, 255, 120}, BlendMode::Normal, kStretched, false},
        FastPathCase{"OpaqueTinted", false, 255, {90, 200, 255, 255}, BlendMode::Normal, kUnscaled, false},
        FastPathCase{"OpaqueAdditive", false, 255, {255, 255, 255, 200}, BlendMode::Additive, kUnscaled, false},
        FastPathCase{"SeeThroughFading", false, 140, {255, 255, 255, 90}, BlendMode::Normal, kStretched, false},
        FastPathCase{"SolidOpaque", true, 255, kUntinted, BlendMode::Normal, kStretched, false},
        FastPathCase{"SolidDimLayer", true, 255, {255, 255, 255, 170}, BlendMode::Normal, kFullScreen, false},
        FastPathCase{"SolidFadingUnscaled", true, 255, {255, 255, 255, 1}, BlendMode::Normal, kUnscaled, false},
        FastPathCase{"SolidTintedFading", true, 255, {60, 255, 120, 33}, BlendMode::Normal, kStretched, true},
        FastPathCase{"SolidSeeThroughFading", true, 130, {255, 255, 255, 200}, BlendMode::Normal, kUnscaled, false},
        FastPathCase{"SolidSeeThroughUntinted", true, 130, kUntinted, BlendMode::Normal, kUnscaled, false},
        FastPathCase{"SolidAdditive", true, 255, {200, 255, 255, 180}, BlendMode::Additive, kStretched, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bc::test
