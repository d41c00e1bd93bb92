// The capture encoder: its files decode, through the general decoder and the quick one, to the very
// pixels given, whatever the height (strips are compressed side by side) and the width (rows too long
// to match against), from either byte order; pngcheck finds nothing wrong with them; and the same
// pixels always give the same bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <utility>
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

// The same picture with red and blue swapped in every pixel, as a frame kept in ARGB words lies in memory.
Image blueFirst(Image image) {
    for (size_t i = 0; i < image.pixels.size(); i += 4) std::swap(image.pixels[i], image.pixels[i + 2]);
    return image;
}

struct Case {
    int width, height;
    bool seeThrough;
    PixelOrder order = PixelOrder::Rgba;
};

// Heights around a strip's 128 rows; a row of 8200 pixels is further back than deflate can reach.
const Case kCases[] = {{1, 1, false},    {1, 1, true},    {7, 127, true},   {7, 128, false},
                       {7, 129, true},   {33, 300, false}, {960, 640, false}, {960, 640, true},
                       {8200, 3, false}, {8200, 3, true},  {960, 640, false, PixelOrder::Bgra},
                       {31, 200, true, PixelOrder::Bgra}};

TEST(PngEncoder, FilesDecodeToTheirPixelsAtEverySizeAndFromEitherOrder) {
    for (const Case& c : kCases) {
        const Image image = picture(c.width, c.height, c.seeThrough, unsigned(c.width * c.height));
        const Image given = c.order == PixelOrder::Bgra ? blueFirst(image) : image;
        const std::vector<uint8_t> png = encodePng(given, c.order);
        ASSERT_GT(png.size(), 33u);
        EXPECT_EQ(png[25], c.seeThrough ? 6 : 2) << "colour type: opaque pictures are stored without alpha";
        EXPECT_EQ(generalPngDecode(png), image.pixels) << c.width << "x" << c.height;
        const std::optional<Image> quick = decodePlainPng(png.data(), png.size());
        ASSERT_TRUE(quick);
        EXPECT_EQ(quick->pixels, image.pixels);
        EXPECT_EQ(encodePng(given, c.order), png) << "the same pixels give the same bytes";
    }
}

// A decoder may forgive what the format forbids; pngcheck checks every chunk, the zlib stream and its
// check sums. (scripts/setup.sh installs it.)
TEST(PngEncoder, PngcheckFindsNothingWrong) {
    if (std::system("command -v pngcheck >/dev/null 2>&1") != 0) GTEST_SKIP() << "pngcheck is not installed";
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bc-pngcheck-test";
    std::filesystem::create_directories(dir);
    std::string files;
    for (size_t i = 0; i < std::size(kCases); ++i) {
        const Case& c = kCases[i];
        const Image image = picture(c.width, c.height, c.seeThrough, unsigned(i));
        const std::vector<uint8_t> png = encodePng(c.order == PixelOrder::Bgra ? blueFirst(image) : image, c.order);
        const std::filesystem::path file = dir / ("case-" + std::to_string(i) + ".png");
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        files += " '" + file.string() + "'";
    }
    EXPECT_EQ(std::system(("pngcheck -q" + files).c_str()), 0);
    std::filesystem::remove_all(dir);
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
