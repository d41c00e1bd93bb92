// The OpenGL ES 2 renderer draws what SDL's software raster draws, within the shared tolerance:
// each case is one draw list drawn by both and compared.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "FrameDiff.h"
#include "engine/DrawList.h"
#include "engine/ImageTexture.h"
#include "engine/Renderer.h"

namespace bc::test {
namespace {

// A picture with something to filter: a diagonal gradient, a hard-edged square and a see-through band.
std::shared_ptr<ImageTexture> patternPicture() {
    Image image = Image::filled(64, 48, {});
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Within 64 x 48 no channel wraps: x * 4 ends at 252, y * 5 at 235, and 255 - x * 2
            // goes no lower than 129. A larger picture would need smaller factors.
            Rgba c{uint8_t(x * 4), uint8_t(y * 5), uint8_t(255 - x * 2), 255};
            if (x >= 8 && x < 24 && y >= 8 && y < 24) c = {255, 255, 255, 255};
            // Rows 36 to 47 keep their gradient colour and change only in alpha, from 0 at the
            // left to 252 at the right; column 16 gets 64. The white square ends at row 23, so it
            // stays opaque.
            if (y >= 36) c.a = uint8_t(x * 4);
            image.set(x, y, c);
        }
    return ImageTexture::create(std::move(image));
}

Vertex corner(float x, float y, float u, float v, Rgba c = {255, 255, 255, 255}) {
    return {{x, y}, u, v, c.r, c.g, c.b, c.a};
}

// Bottom-left, bottom-right, top-right, top-left, as DrawList::addQuad takes them.
void quad(DrawList& list, std::shared_ptr<const Texture> texture, float x0, float y0, float x1, float y1,
          Rgba tint = {255, 255, 255, 255}, BlendMode blend = BlendMode::Normal, bool flipped = false) {
    // Flipping swaps only u, which mirrors the picture left to right. v is 1 at the lower edge y0
    // because picture rows run downwards while design y grows upwards.
    const float u0 = flipped ? 1.0f : 0.0f, u1 = flipped ? 0.0f : 1.0f;
    const Vertex corners[4] = {corner(x0, y0, u0, 1, tint), corner(x1, y0, u1, 1, tint), corner(x1, y1, u1, 0, tint),
                               corner(x0, y1, u0, 0, tint)};
    list.addQuad(std::move(texture), blend, corners);
}

// One row of the table below: the output size and a function that fills an empty draw list, given
// the pattern picture. The name becomes part of the test's name and of the saved frames' file
// names, so it must be unique and made of letters, digits or underscores.
struct Case {
    std::string name;
    int width, height;  // output size: the design space (960 x 640) is stretched over it
    std::function<void(DrawList&, const std::shared_ptr<ImageTexture>&)> draw;
};

/// How the test runner names a case.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const Case kCases[] = {
    {"SolidRectanglesWithOpacity", 960, 640,
     [](DrawList& list, auto&) {
         list.addRect(Affine::identity(), Rect(100, 100, 500, 300), {200, 40, 40}, 255);
         Affine moved{1, 0, 0, 1, 300, 200};
         // Shifted by (300, 200), this rectangle partly covers the opaque one, so opacity 128 is
         // blended both over a colour and over the bare background.
         list.addRect(moved, Rect(0, 0, 400, 300), {40, 200, 90}, 128);
     }},
    {"StretchedPicture", 960, 640,
     [](DrawList& list, auto& picture) { quad(list, picture, 50, 40, 910, 600); }},
    {"FlippedTintedHalfOpaque", 960, 640,
     [](DrawList& list, auto& picture) {
         list.addRect(Affine::identity(), Rect(0, 0, 960, 640), {30, 60, 200}, 255);
         // The tint's alpha of 160 comes on top of the picture's own alpha in the see-through
         // band, and the opaque fill beneath makes both show in the colours.
         quad(list, picture, 200, 100, 700, 500, {255, 180, 120, 160}, BlendMode::Normal, true);
     }},
    {"RotatedTriangles", 960, 640,
     [](DrawList& list, auto& picture) {
         // A picture turned by 30 degrees: no edge is axis-aligned, so both draw it as triangles.
         const float c = std::cos(0.5236f), s = std::sin(0.5236f);
         // Turns a point about the frame's centre (480, 320). The corner (-250, -180) lands near
         // (353.5, 39.1), and all four stay inside the 960 x 640 design space, so no edge is
         // clipped.
         auto at = [&](float x, float y) { return Vec2{480 + x * c - y * s, 320 + x * s + y * c}; };
         const Vec2 p[4] = {at(-250, -180), at(250, -180), at(250, 180), at(-250, 180)};
         const Vertex corners[4] = {corner(p[0].x, p[0].y, 0, 1), corner(p[1].x, p[1].y, 1, 1),
                                    corner(p[2].x, p[2].y, 1, 0), corner(p[3].x, p[3].y, 0, 0)};
         list.addQuad(picture, BlendMode::Normal, corners);
     }},
    {"QuarterTurnedPictures", 960, 640,
     [](DrawList& list, auto& picture) {
         // Axis-aligned on screen with the picture's rows running down or up: turned clockwise and
         // anticlockwise.
         for (int turn : {1, -1}) {
             const float cx = turn > 0 ? 260.0f : 700.0f;
             // With turn = 1 the picture's right-hand side, (200, 0), goes to (cx, 120), which is
             // downwards: clockwise. With -1 it goes up to (cx, 520). Each 400 x 300 picture then
             // stands 300 wide and 400 tall, at x 110 to 410 and 550 to 850, so the two never
             // overlap.
             auto at = [&](float x, float y) { return Vec2{cx + turn * y, 320 - turn * x}; };
             const Vec2 p[4] = {at(-200, -150), at(200, -150), at(200, 150), at(-200, 150)};
             const Vertex corners[4] = {corner(p[0].x, p[0].y, 0, 1), corner(p[1].x, p[1].y, 1, 1),
                                        corner(p[2].x, p[2].y, 1, 0), corner(p[3].x, p[3].y, 0, 0)};
             list.addQuad(picture, BlendMode::Normal, corners);
         }
     }},
    {"AdditiveLight", 960, 640,
     [](DrawList& list, auto& picture) {
         list.addRect(Affine::identity(), Rect(0, 0, 960, 640), {90, 40, 20}, 255);
         quad(list, picture, 100, 100, 600, 500, {255, 255, 255, 200}, BlendMode::Additive);
         // Overlaps the first picture from x 350 to 600 and y 200 to 500, where light is added
         // twice over the fill.
         quad(list, picture, 350, 200, 850, 600, {120, 200, 255, 255}, BlendMode::Additive);
     }},
    {"ExactFitOnANarrowOutput", 600, 700,
     [](DrawList& list, auto& picture) {
         list.addRect(Affine::identity(), Rect(0, 0, 480, 640), {250, 200, 0}, 255);
         // The scale is 600 / 960 = 0.625 across and 700 / 640 = 1.09375 up, so the picture's
         // sides fall at 187.5 and 562.5, between whole pixels, while the fill's right edge lands
         // exactly on 300.
         quad(list, picture, 300, 100, 900, 540);
     }},
};

class GlesRendererTest : public ::testing::TestWithParam<Case> {};

TEST_P(GlesRendererTest, MatchesTheSoftwareRaster) {
    const Case& c = GetParam();
    auto software = createOffscreenRenderer(c.width, c.height);
    auto gles = createOffscreenGlesRenderer(c.width, c.height);
    ASSERT_TRUE(software);
    // Without a context the case fails; it is not skipped.
    ASSERT_TRUE(gles) << "no OpenGL ES 2 context without a display";
    auto picture = patternPicture();
    DrawList list;
    c.draw(list, picture);
    software->drawFrame(list);
    gles->drawFrame(list);
    const Image expected = software->readFrame(), actual = gles->readFrame();
    // The sizes are checked first, and a mismatch ends the case before the frames are compared.
    ASSERT_EQ(actual.width, c.width);
    ASSERT_EQ(actual.height, c.height);
    const FrameDiff diff = diffFrames(expected, actual);
    EXPECT_TRUE(withinTolerance(diff)) << diff;
    // Any value of the variable, even an empty one, saves both frames of a failing case to the
    // working directory.
    if (!withinTolerance(diff) && std::getenv("BC_KEEP_FRAMES")) {
        savePng(expected, c.name + "-software.png");
        savePng(actual, c.name + "-gles.png");
    }
}

INSTANTIATE_TEST_SUITE_P(DrawLists, GlesRendererTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(GlesRendererResources, DropsAnUploadOnceNothingHoldsThePicture) {
    auto gles = createOffscreenGlesRenderer(64, 64);
    ASSERT_TRUE(gles);
    EXPECT_TRUE(gles->readFrame().empty());  // nothing drawn yet
    DrawList list;
    // The picture is a temporary handed to the list, so the test keeps no reference of its own and
    // clearing the list lets it go.
    quad(list, patternPicture(), 0, 0, 960, 640);
    gles->drawFrame(list);
    EXPECT_EQ(gles->residentTextureCount(), 1u);
    list.clear();
    // The count is read only after another frame, here an empty one, which must also come out
    // opaque black.
    gles->drawFrame(list);
    EXPECT_EQ(gles->residentTextureCount(), 0u);
    EXPECT_EQ(gles->readFrame().at(10, 10), (Rgba{0, 0, 0, 255}));
}

}  // namespace
}  // namespace bc::test
