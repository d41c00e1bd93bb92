// The capture encoder: its files decode, through the general decoder and the quick one, to the very
// pixels given, whatever the height (strips are compressed side by side), and the same pixels always
// give the same bytes.
#include <gtest/gtest.h>

#include <random>
#include <thread>
#include <vector>

#include "../../../engine/platform/sdl2/video/PlainPngDecoder.h"
#include "../../../engine/src/render/PngEncoder.h"
#include "GeneralPngDecode.h"

namespace bc::test {
namespace {

// Flat areas and gradients like a screen, with noise here and there; alpha 255 unless `seeThrough`.
Image picture(int width, int height, bool seeThrough, unsigned seed) {
    std::mt19937 random(seed);
    Image image = Image::filled(width, height, {0, 0, 0, 255});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool noisy = (x / 16 + y / 16) % 3 == 0;
            image.set(x, y, {uint8_t(noisy ? random() : x), uint8_t(y), uint8_t(noisy ? random() : 90),
                             uint8_t(seeThrough ? random() : 255)});
        }
    return image;
}

TEST(PngEncoder, FilesDecodeToTheirPixelsAtEveryHeight) {
    struct Case {
        int width, height;
        bool seeThrough;
    };
    for (const Case& c : {Case{1, 1, false}, Case{1, 1, true}, Case{7, 127, true}, Case{7, 128, false},
                          Case{7, 129, true}, Case{33, 300, false}, Case{960, 640, false}, Case{960, 640, true}}) {
        const Image image = picture(c.width, c.height, c.seeThrough, unsigned(c.width * c.height));
        const std::vector<uint8_t> png = encodePng(image);
        ASSERT_GT(png.size(), 33u);
        EXPECT_EQ(png[25], c.seeThrough ? 6 : 2) << "colour type: opaque pictures are stored without alpha";
        EXPECT_EQ(generalPngDecode(png), image.pixels) << c.width << "x" << c.height;
        const std::optional<Image> quick = decodePlainPng(png.data(), png.size());
        ASSERT_TRUE(quick);
        EXPECT_EQ(quick->pixels, image.pixels);
        EXPECT_EQ(encodePng(image), png) << "the same pixels give the same bytes";
    }
}

TEST(PngEncoder, EncodesFromSeveralThreadsAtOnce) {
    const Image a = picture(200, 400, true, 1), b = picture(300, 260, false, 2);
    const std::vector<uint8_t> expectA = encodePng(a), expectB = encodePng(b);
    std::vector<std::vector<uint8_t>> gotA(8), gotB(8);
    std::thread other([&] {
        for (auto& got : gotA) got = encodePng(a);
    });
    for (auto& got : gotB) got = encodePng(b);
    other.join();
    for (const auto& got : gotA) EXPECT_EQ(got, expectA);
    for (const auto& got : gotB) EXPECT_EQ(got, expectB);
}

TEST(PngEncoder, RefusesAPictureWhoseBufferDoesNotMatchItsSize) {
    Image image = picture(4, 4, false, 3);
    image.pixels.pop_back();
    EXPECT_TRUE(encodePng(image).empty());
    EXPECT_TRUE(encodePng(Image{}).empty());
}

}  // namespace
}  // namespace bc::test
