// Every way the offscreen backend blends a picture keeps an opaque frame opaque: a see-through picture
// (one colour, but for a clear corner texel) drawn over an opaque background, unscaled, stretched,
// quarter-turned, faded, added, turned freely, and a dim layer. The pixel at the picture's centre has the
// colours each blend rounds to and alpha 255, and so has every pixel of the frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/DrawList.h"
#include "engine/ImageTexture.h"
#include "engine/Renderer.h"

namespace bc::test {
namespace {

struct BlendCase {
    const char* name;
    float side;      // design units; the picture is 64 x 64 and the output 960 x 640, so 64 is unscaled
    double degrees;  // clockwise turn
    uint8_t opacity;
    BlendMode blend;
    bool dimLayer;  // a picture of one colour, drawn as a filled rectangle
    Rgba centre;    // expected at the centre
};

void PrintTo(const BlendCase& c, std::ostream* out) { *out << c.name; }

constexpr Rgba kBackground{10, 20, 30, 255};
constexpr Rgba kPictureColour{200, 100, 50, 128};

void addTurnedSquare(DrawList& list, const std::shared_ptr<const Texture>& texture, const BlendCase& c) {
    const Vec2 centre{480, 320};
    const float half = c.side / 2;
    const Vec2 corners[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    const float us[4] = {0, 1, 1, 0}, vs[4] = {1, 1, 0, 0};
    // A quarter turn is written exactly; any other through sines and cosines.
    const bool quarter = c.degrees == 90;
    const float radians = float(c.degrees * 3.14159265358979323846 / 180);
    const float cosine = std::cos(radians), sine = std::sin(radians);
    Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = corners[i];
        const Vec2 turned = quarter ? Vec2{p.y, -p.x} : Vec2{p.x * cosine + p.y * sine, -p.x * sine + p.y * cosine};
        vertices[i] = {{centre.x + turned.x, centre.y + turned.y}, us[i], vs[i], 255, 255, 255, c.opacity};
    }
    list.addQuad(texture, c.blend, vertices);
}

class OpaqueFrame : public ::testing::TestWithParam<BlendCase> {};

TEST_P(OpaqueFrame, KeepsAlpha255AndTheBlendsColours) {
    const BlendCase& c = GetParam();
    auto renderer = createOffscreenRenderer(960, 640);
    ASSERT_TRUE(renderer);
    Image picture = Image::filled(64, 64, c.dimLayer ? Rgba{200, 100, 50, 255} : kPictureColour);
    if (!c.dimLayer) picture.set(0, 0, {0, 0, 0, 0});
    DrawList list;
    const Vertex background[4] = {{{0, 0}, 0, 1}, {{960, 0}, 1, 1}, {{960, 640}, 1, 0}, {{0, 640}, 0, 0}};
    list.addQuad(ImageTexture::create(Image::filled(8, 8, kBackground)), BlendMode::Normal, background);
    addTurnedSquare(list, ImageTexture::create(picture), c);
    renderer->drawFrame(list);
    const Image frame = renderer->readFrame();
    ASSERT_EQ(frame.width, 960);

    EXPECT_EQ(frame.at(480, 320), c.centre) << int(frame.at(480, 320).r) << " " << int(frame.at(480, 320).g) << " "
                                            << int(frame.at(480, 320).b) << " " << int(frame.at(480, 320).a);
    int seeThrough = 0;
    for (size_t i = 3; i < frame.pixels.size(); i += 4) seeThrough += frame.pixels[i] == 255 ? 0 : 1;
    EXPECT_EQ(seeThrough, 0);
}

// Colours of (200, 100, 50) at alpha 128 over (10, 20, 30), each as its blend rounds:
//   picture blend           (s * a + d * (256 - a)) >> 8                 105 60 40
//   same-layout blend       (s * a >> 8) + (d * (255 - a) >> 8)          104 59 39
//   modulated (opacity m)   s * a' / 255 + d * (255 - a') / 255, a' = a * m / 255
//   added                   d + s * a' / 255
//   dim layer at m          s * m / 255 + d * (255 - m) / 255
INSTANTIATE_TEST_SUITE_P(
    Blends, OpaqueFrame,
    ::testing::Values(BlendCase{"Unscaled", 64, 0, 255, BlendMode::Normal, false, {105, 60, 40, 255}},
                      BlendCase{"Stretched", 160, 0, 255, BlendMode::Normal, false, {105, 60, 40, 255}},
                      BlendCase{"QuarterTurnedUnscaled", 64, 90, 255, BlendMode::Normal, false, {105, 60, 40, 255}},
                      BlendCase{"QuarterTurnedStretched", 160, 90, 255, BlendMode::Normal, false, {104, 59, 39, 255}},
                      BlendCase{"Faded", 160, 0, 200, BlendMode::Normal, false, {84, 51, 37, 255}},
                      BlendCase{"FadedUnscaled", 64, 0, 200, BlendMode::Normal, false, {84, 51, 37, 255}},
                      BlendCase{"Added", 160, 90, 255, BlendMode::Additive, false, {110, 70, 55, 255}},
                      BlendCase{"TurnedFreely", 100, 30, 255, BlendMode::Normal, false, {104, 59, 39, 255}},
                      BlendCase{"DimLayer", 160, 0, 128, BlendMode::Normal, true, {104, 59, 39, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bc::test
