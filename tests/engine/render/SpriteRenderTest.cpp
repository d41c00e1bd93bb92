// Sprites drawn into the offscreen backend land where their geometry says, with their colour.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "RenderFixture.h"
#include "engine/DrawList.h"
#include "engine/ImageTexture.h"
#include "engine/Sprite.h"

namespace bc::test {
namespace {

// Builds small scenes from pictures whose pixels are known, draws them offscreen and compares the
// frame read back with positions and colours worked out by hand. Two parameterised suites take
// their cases from tables of geometry. Later tests turn from pixels to how pictures are loaded,
// refused, shared and released. A picture has to be written to the temporary folder before a
// sprite is created by its name, and after that the bare name is enough. Scene changes reach the
// frame only after a director tick, which frame() does before drawing. Positions have y up, so
// samples go through row() to find the pixel row.
struct PlacementCase {
    const char* name;
    Vec2 position;
    // A fraction of the sprite's size, measured from its bottom-left: {1, 1} on a 40 x 20 sprite
    // at (100, 100) puts the top-right corner there, so it covers x 60..99.
    Vec2 anchor;
    float scaleX, scaleY;
    // In degrees, clockwise, about the anchor. At 90 the 40-wide side runs down the screen from
    // the anchor and the 20-high side runs right, giving columns 480..499 and rows 320..359.
    float rotation;
    PixelBox expected;  // pixel box of a 40 x 20 sprite
};

/// How the test runner names a case.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case gets a fresh fixture, so no sprite or texture from one placement can show up in the
// next.
class SpritePlacement : public RenderTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SpritePlacement, LandsOnExpectedPixels) {
    const PlacementCase& c = GetParam();
    auto sprite = Sprite::create(picture("red.png", 40, 20, kRed));
    sprite->setPosition(c.position);
    sprite->setAnchorPoint(c.anchor);
    sprite->setScale(c.scaleX, c.scaleY);
    sprite->setRotation(c.rotation);
    scene->addChild(sprite);

    // Nothing else in the scene is red and the background is black, so the box of red pixels is
    // the sprite's outline on screen.
    const PixelBox box = boxOf(frame(), kRed);
    // Stops here when nothing was drawn, since the edges of an empty box mean nothing in the
    // comparisons below.
    ASSERT_FALSE(box.empty());
    // One pixel of slack per edge allows for rounding of edges, above all in the turned and scaled
    // cases.
    EXPECT_NEAR(box.minX, c.expected.minX, 1);
    EXPECT_NEAR(box.maxX, c.expected.maxX, 1);
    EXPECT_NEAR(box.minY, c.expected.minY, 1);
    EXPECT_NEAR(box.maxY, c.expected.maxY, 1);
}

// Design y is up, pixel rows go down: a design span [y0, y1) covers rows [640 - y1, 640 - y0 - 1].
INSTANTIATE_TEST_SUITE_P(
    Geometry, SpritePlacement,
    ::testing::Values(
        PlacementCase{"centreAnchor", {100, 100}, {0.5f, 0.5f}, 1, 1, 0, {80, 530, 119, 549}},
        PlacementCase{"bottomLeftAnchor", {100, 100}, {0, 0}, 1, 1, 0, {100, 520, 139, 539}},
        PlacementCase{"topRightAnchor", {100, 100}, {1, 1}, 1, 1, 0, {60, 540, 99, 559}},
        PlacementCase{"scaledAboutAnchor", {480, 320}, {0.5f, 0.5f}, 2, 3, 0, {440, 290, 519, 349}},
        PlacementCase{"quarterTurnClockwise", {480, 320}, {0, 0}, 1, 1, 90, {480, 320, 499, 359}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, OpacityAndTintModulateThePicture) {
    auto faded = Sprite::create(picture("white.png", 20, 20, kWhite));
    faded->setPosition(100, 100);
    // Over the black background, white at opacity 128 of 255 gives 255 * 128 / 255 = 128 in each
    // channel.
    faded->setOpacity(128);
    // The file written for the first sprite is still in the folder, so the name alone finds it.
    auto tinted = Sprite::create("white.png");
    tinted->setPosition(300, 100);
    tinted->setColor({255, 0, 0});
    // Opacity and tint cascade from a parent.
    auto parent = Node::create();
    // The child sets neither opacity nor colour itself. White times green times 128/255 gives the
    // expected {0, 128, 0}, which only appears if both values come down from the parent.
    parent->setOpacity(128);
    parent->setColor({0, 255, 0});
    auto child = Sprite::create("white.png");
    child->setPosition(500, 100);
    parent->addChild(child);
    scene->addChild(faded);
    scene->addChild(tinted);
    scene->addChild(parent);

    const Image image = frame();
    EXPECT_TRUE(near(image.at(100, row(100)), {128, 128, 128, 255}, 4));
    EXPECT_TRUE(near(image.at(300, row(100)), kRed));
    EXPECT_TRUE(near(image.at(500, row(100)), {0, 128, 0, 255}, 4));
}

TEST_F(RenderTest, HigherZDrawsOnTopWhateverTheOrderOfAdding) {
    auto front = Sprite::create(picture("red.png", 40, 40, kRed));
    auto back = Sprite::create(picture("blue.png", 40, 40, kBlue));
    front->setPosition(200, 200);
    back->setPosition(210, 200);
    // Red covers x 180..219 and blue 190..229. Red is added first, so drawing in order of adding
    // would leave blue on top at x 205; x 225 is covered by blue alone and shows that it was
    // drawn.
    scene->addChild(front, 2);
    scene->addChild(back, 1);
    // A global z lifts a node over siblings with higher local z.
    auto lifted = Sprite::create(picture("green.png", 10, 10, kGreen));
    lifted->setPosition(400, 200);
    // The small green square lies wholly inside the blue one and loses on local z, 0 against 9, so
    // green at its centre can only come from the global z.
    lifted->setGlobalZOrder(5);
    auto cover = Sprite::create("blue.png");
    cover->setPosition(400, 200);
    scene->addChild(lifted, 0);
    scene->addChild(cover, 9);

    const Image image = frame();
    EXPECT_TRUE(near(image.at(205, row(200)), kRed));
    EXPECT_TRUE(near(image.at(225, row(200)), kBlue));
    EXPECT_TRUE(near(image.at(400, row(200)), kGreen));
}

TEST_F(RenderTest, AdditiveBlendAddsLightWhereNormalBlendCovers) {
    auto base = Sprite::create(picture("grey.png", 60, 60, {100, 100, 100, 255}));
    base->setPosition(200, 200);
    auto base2 = Sprite::create("grey.png");
    base2->setPosition(400, 200);
    auto glow = Sprite::create(picture("glow.png", 20, 20, {100, 50, 0, 255}));
    glow->setPosition(200, 200);
    glow->setAdditive(true);
    auto flat = Sprite::create("glow.png");
    flat->setPosition(400, 200);
    // All four share the same z, so the order in this list matters: both grey bases have to be
    // drawn before the pictures laid over them.
    for (auto& s : {base, base2, glow, flat}) scene->addChild(s);

    const Image image = frame();
    // Added per channel: 100 + 100, 100 + 50 and 100 + 0. The opaque picture with normal blending
    // replaces the grey and keeps its own colour.
    EXPECT_TRUE(near(image.at(200, row(200)), {200, 150, 100, 255}));
    EXPECT_TRUE(near(image.at(400, row(200)), {100, 50, 0, 255}));
}

TEST_F(RenderTest, ExactFitStretchesEachAxisOnItsOwn) {
    // Has its own renderer because the fixture's is 960 x 640, where the scale is 1 on both axes.
    // Here x is scaled by 1920 / 960 = 2 and y by 1080 / 640 = 1.6875.
    auto wide = createOffscreenRenderer(1920, 1080);
    ASSERT_TRUE(wide);
    // A sprite covering the design's bottom-left quarter covers the output's bottom-left quarter.
    auto sprite = Sprite::create(picture("red.png", 480, 320, kRed));
    sprite->setAnchorPoint({0, 0});
    scene->addChild(sprite);
    // frame() would draw into the fixture's renderer, so its tick, draw and read steps are spelled
    // out for the wide one.
    director.tick();
    wide->drawFrame(director.drawList());
    const Image image = wide->readFrame();
    ASSERT_EQ(image.width, 1920);
    ASSERT_EQ(image.height, 1080);
    const PixelBox box = boxOf(image, kRed);
    EXPECT_NEAR(box.minX, 0, 1);
    EXPECT_NEAR(box.maxX, 959, 1);
    // The sprite's 320 design units become 320 * 1.6875 = 540 rows, which fill the lower half,
    // rows 540..1079.
    EXPECT_NEAR(box.minY, 540, 1);
    EXPECT_NEAR(box.maxY, 1079, 1);
}

TEST_F(RenderTest, TexturesAreSampledRightWayUpAndMirrorWithNegativeScale) {
    // A picture red on top, blue below, with a green top-left corner.
    Image picture = Image::filled(10, 10, kBlue);
    // Image rows count from the top, so y 0..4 is the upper half. This local image hides the
    // fixture's picture() helper within the test.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 10; ++x) picture.set(x, y, x < 5 ? kGreen : kRed);
    auto texture = ImageTexture::create(picture);
    auto upright = Sprite::createWithTexture(texture);
    upright->setPosition(100, 100);
    upright->setScale(4);
    auto mirrored = Sprite::createWithTexture(texture);
    mirrored->setPosition(300, 100);
    mirrored->setScale(-4, 4);
    auto upsideDown = Sprite::createWithTexture(texture);
    upsideDown->setPosition(500, 100);
    upsideDown->setScale(4, -4);
    for (auto& s : {upright, mirrored, upsideDown}) scene->addChild(s);

    const Image image = frame();
    // At scale 4 the picture is 40 x 40 pixels, reaching 20 from its centre. Samples sit 10 pixels
    // above or below the middle, well inside a colour patch, so smoothing along the borders cannot
    // affect them.
    EXPECT_TRUE(near(image.at(90, row(110)), kGreen));
    EXPECT_TRUE(near(image.at(110, row(110)), kRed));
    EXPECT_TRUE(near(image.at(100, row(90)), kBlue));
    EXPECT_TRUE(near(image.at(290, row(110)), kRed));
    EXPECT_TRUE(near(image.at(310, row(110)), kGreen));
    // Flipped vertically, the green patch moves to the bottom left while blue takes the top; left
    // and right stay as they were.
    EXPECT_TRUE(near(image.at(490, row(90)), kGreen));
    EXPECT_TRUE(near(image.at(500, row(110)), kBlue));
}

// One turn with optional mirroring. Tracking four corners separately tells turns from mirrorings
// that would cover the same outline.
struct TurnCase {
    const char* name;
    float rotation;
    float scaleX, scaleY;
    // Where the centre of each corner of the picture lands, in pixels from the sprite's centre (x right,
    // y down): top-left, top-right, bottom-left, bottom-right.
    int corners[4][2];
};

/// How the test runner names a case.
void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs once per table row with its own scene, so each frame holds a single picture.
class TurnedPicture : public RenderTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnedPicture, EachCornerLandsWhereTheTurnTakesIt) {
    const TurnCase& c = GetParam();
    // 4 x 2 cells of 10 x 10 texels, each corner cell its own colour, the middle ones another.
    const Rgba corner[4] = {kRed, kGreen, kBlue, kWhite};
    // The filler is magenta, which differs from the four corner colours and from the black
    // background, so boxOf finds only the corner cell it is asked for.
    Image picture = Image::filled(40, 20, {255, 0, 255, 255});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            picture.set(x, y, corner[0]);
            picture.set(30 + x, y, corner[1]);
            picture.set(x, 10 + y, corner[2]);
            picture.set(30 + x, 10 + y, corner[3]);
        }
    auto sprite = Sprite::createWithTexture(ImageTexture::create(picture));
    sprite->setPosition(480, 320);
    sprite->setScale(c.scaleX, c.scaleY);
    sprite->setRotation(c.rotation);
    scene->addChild(sprite);

    const Image image = frame();
    for (int i = 0; i < 4; ++i) {
        // Adds the corner's index to a failure message; without it the four passes would look
        // alike.
        SCOPED_TRACE(i);
        const PixelBox box = boxOf(image, corner[i]);
        ASSERT_FALSE(box.empty());
        EXPECT_NEAR(box.width(), 10, 1);
        EXPECT_NEAR(box.height(), 10, 1);
        // The + 1 turns inclusive pixel indices into the middle of the covered span. Unturned, the
        // top-left cell covers columns 460..469, so (460 + 469 + 1) / 2 - 480 = -15, as the table
        // says.
        EXPECT_NEAR((box.minX + box.maxX + 1) / 2.0 - 480, c.corners[i][0], 1);
        EXPECT_NEAR((box.minY + box.maxY + 1) / 2.0 - row(320), c.corners[i][1], 1);
    }
}

// Positive rotation turns clockwise on screen; a negative scale mirrors before the turn.
INSTANTIATE_TEST_SUITE_P(
    Turns, TurnedPicture,
    ::testing::Values(
        TurnCase{"upright", 0, 1, 1, {{-15, -5}, {15, -5}, {-15, 5}, {15, 5}}},
        TurnCase{"quarterClockwise", 90, 1, 1, {{5, -15}, {5, 15}, {-5, -15}, {-5, 15}}},
        TurnCase{"quarterAnticlockwise", -90, 1, 1, {{-5, 15}, {-5, -15}, {5, 15}, {5, -15}}},
        TurnCase{"half", 180, 1, 1, {{15, 5}, {-15, 5}, {15, -5}, {-15, -5}}},
        TurnCase{"threeQuarters", 270, 1, 1, {{-5, 15}, {-5, -15}, {5, 15}, {5, -15}}},
        TurnCase{"mirroredQuarterClockwise", 90, -1, 1, {{5, 15}, {5, -15}, {-5, 15}, {-5, -15}}},
        TurnCase{"upsideDownQuarterClockwise", 90, 1, -1, {{-5, -15}, {-5, 15}, {5, -15}, {5, 15}}},
        TurnCase{"upsideDownQuarterAnticlockwise", -90, 1, -1, {{5, 15}, {5, -15}, {-5, 15}, {-5, -15}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, SolidColourRectanglesBlendLikePictures) {
    // The director's fade overlay and other untextured shapes: an upright and a turned rectangle.
    auto white = Sprite::create(picture("white.png", 200, 100, kWhite));
    white->setPosition(480, 320);
    scene->addChild(white);
    director.tick();
    // Works on a list of its own so that shapes can be added after the sprite and blend over it.
    // frame() would tick again and draw the director's list without them.
    DrawList list = director.drawList();
    list.addRect(Affine::identity(), Rect(400, 300, 40, 40), {0, 0, 0}, 128);
    const float c = std::cos(0.5f), s = std::sin(0.5f);
    // A turn of 0.5 radians followed by a move to (540, 320). The rectangle is given around the
    // origin, so it turns about its own centre.
    const Affine turned{c, s, -s, c, 540, 320};
    list.addRect(turned, Rect(-10, -10, 20, 20), {255, 0, 0}, 255);
    renderer->drawFrame(list);
    const Image image = renderer->readFrame();
    // Black at 128 of 255 leaves 255 * 127 / 255 = 127 of the white. The last sample, at x 470,
    // lies between the two shapes and must stay untouched white.
    EXPECT_TRUE(near(image.at(420, row(320)), {127, 127, 127, 255}, 4));
    EXPECT_TRUE(near(image.at(540, row(320)), kRed));
    EXPECT_TRUE(near(image.at(470, row(320)), kWhite));
}

TEST_F(RenderTest, MissingPictureLogsOneMissAndDrawsNothing) {
    auto sprite = Sprite::create("nothere.png");
    auto again = Sprite::create("nothere.png");
    sprite->setPosition(480, 320);
    scene->addChild(sprite);
    scene->addChild(again);
    EXPECT_EQ(sprite->texture(), nullptr);
    const Image image = frame();
    // Tolerance 0 demands exact black at every pixel, so even a faint placeholder would be
    // counted.
    EXPECT_EQ(countOther(image, kBlack), 0);
    const auto misses = LogConfig::misses();
    // Two sprites asked for the same name, yet one miss is recorded. The count is this test's
    // alone because SetUp clears the misses.
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_NE(misses[0].find("nothere.png"), std::string::npos);
}

// A genuine PNG of 20000 x 20000 one-bit grey pixels: a few tens of kB on disk, 1.6 GB as RGBA.
std::string hugePng() {
    constexpr uint32_t kSide = 20000;
    // PNG stores its integers with the most significant byte first, whatever the machine's own
    // order.
    auto bigEndian = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        // The checksum covers the chunk's type and data, whereas the length written in front
        // counts the data alone.
        const auto crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size())));
        return bigEndian(uint32_t(data.size())) + body + bigEndian(crc);
    };
    // One bit per pixel makes 20000 / 8 = 2500 bytes, plus the filter byte: 2501 zero bytes, the
    // same for every row, which is why the file compresses so well.
    const std::string row(1 + kSide / 8, '\0');  // filter byte, then the row's bits
    // Zeroed because deflateInit reads the allocator fields, and null there selects zlib's default
    // ones.
    z_stream z{};
    deflateInit(&z, Z_BEST_SPEED);
    std::string idat;
    std::vector<unsigned char> out(1 << 16);
    // Runs one pass more than there are rows: the extra pass supplies no input and only finishes
    // the stream.
    for (uint32_t y = 0; y <= kSide; ++y) {
        const bool last = y == kSide;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        z.avail_in = last ? 0 : uInt(row.size());
        do {
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            // A completely filled buffer may mean more output is waiting, so deflate is called
            // again until it leaves room. Only the bytes produced are appended.
            idat.append(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    // Width, height, then bit depth 1, greyscale, and the standard compression, filter and
    // no-interlace values.
    const std::string ihdr = bigEndian(kSide) + bigEndian(kSide) + std::string{1, 0, 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", idat) +
           chunk("IEND", "");
}

TEST_F(RenderTest, APictureOverTheSizeBoundIsRefusedFromItsHeaderWithOneLineNamingIt) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before a sprite asks for it.
    std::ofstream(dir / "huge.png", std::ios::binary) << hugePng();
    auto sprite = Sprite::create("huge.png");
    auto again = Sprite::create("huge.png");
    EXPECT_EQ(sprite->texture(), nullptr);
    EXPECT_EQ(again->texture(), nullptr);
    const auto misses = LogConfig::misses();
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_NE(misses[0].find("huge.png: too large (20000 x 20000 pixels, at most 4096 a side)"),
              std::string::npos)
        << misses[0];
    EXPECT_FALSE(loadImage(dir / "huge.png"));  // the bound holds for every decode, not only the cache's
}

TEST_F(RenderTest, CacheSharesTexturesAndForgetsThemOnRequest) {
    picture("a.png", 4, 4, kRed);
    auto first = Sprite::create("a.png");
    auto second = Sprite::create("a.png");
    EXPECT_EQ(first->texture(), second->texture());
    EXPECT_EQ(first->contentSize(), Size(4, 4));

    // After a clear the file is read again: a rewritten picture shows its new content.
    picture("a.png", 8, 2, kBlue);
    director.removeAllTextures();
    auto third = Sprite::create("a.png");
    // The first sprite still holds its texture, so the new one cannot happen to get the same
    // address and the comparison is meaningful.
    EXPECT_NE(third->texture(), first->texture());
    EXPECT_EQ(third->contentSize(), Size(8, 2));
    EXPECT_EQ(first->contentSize(), Size(4, 4));
}

TEST_F(RenderTest, PicturesDecodedBeforeAClearAreReusedOnlyWhileTheirFileIsUnchanged) {
    picture("kept.png", 4, 4, kRed);
    picture("redrawn.png", 4, 4, kRed);
    auto pixelsOf = [](const std::shared_ptr<Sprite>& sprite) {
        // Takes the address of the decoded image inside the texture, so that equal results mean
        // shared pixels rather than equal ones. The cast is unchecked and relies on the sprite
        // having an ImageTexture.
        return &static_cast<const ImageTexture&>(*sprite->texture()).image();
    };
    auto kept = Sprite::create("kept.png");
    auto redrawn = Sprite::create("redrawn.png");

    // Same size, other colour: only the bytes tell the new file from the old one.
    picture("redrawn.png", 4, 4, kBlue);
    director.removeAllTextures();
    auto keptAgain = Sprite::create("kept.png");
    auto redrawnAgain = Sprite::create("redrawn.png");
    EXPECT_NE(keptAgain->texture(), kept->texture());
    // The clear gives a new texture object, but the unchanged file is not decoded into a second
    // image.
    EXPECT_EQ(pixelsOf(keptAgain), pixelsOf(kept));
    EXPECT_EQ(pixelsOf(redrawnAgain)->at(1, 1), kBlue);
    // The sprite made before the rewrite keeps its old red pixels; neither the clear nor the new
    // file alters a texture in use.
    EXPECT_EQ(pixelsOf(redrawn)->at(1, 1), kRed);
}

TEST_F(RenderTest, UploadsAreReleasedWhenNoNodeHoldsTheTexture) {
    auto sprite = Sprite::create(picture("a.png", 4, 4, kRed));
    scene->addChild(sprite);
    frame();
    EXPECT_EQ(renderer->residentTextureCount(), 1u);
    // The scene, the local pointer and the cache each keep the texture alive, so all three have to
    // let go before the renderer's upload can be released.
    sprite->removeFromParent();
    sprite.reset();
    director.removeAllTextures();
    // The count is read after two further frames, so the release need not be immediate.
    frame();
    frame();
    EXPECT_EQ(renderer->residentTextureCount(), 0u);
}

}  // namespace
}  // namespace bc::test
