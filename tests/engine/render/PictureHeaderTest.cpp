// Picture sizes from headers alone, and the bounded decode that relies on them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/Image.h"

namespace bc {
namespace {

// Checks that a picture's size can be read from its leading bytes and that the bounded decode
// obeys that size. The whole files are a JPEG from the test data and a PNG written and read back
// by pngOf(); the rest are cut short or of another kind. Each case passes the same bytes to
// readPictureHeader() and then to decodeImageWithin(), so the two must agree.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string pngOf(int width, int height) {
    test::TempDir dir;
    EXPECT_TRUE(savePng(Image::filled(width, height, {1, 2, 3, 255}), dir / "p.png"));
    return fileBytes(dir / "p.png");
}

TEST(PictureHeader, SizeComesFromTheHeaderAndBoundsTheDecode) {
    const std::string jpeg = fileBytes(BC_TEST_DATA "/promotion/site/pictures/app0.jpg");  // 220 x 150
    const std::string png = pngOf(300, 7);
    struct Case {
        const char* name;
        std::string bytes;
        bool known;
        uint32_t width, height;
    };
    // The PNG cut keeps 20 bytes: 8 of signature, 4 of length, 4 of chunk type and 4 of width, so
    // the height is missing.
    const std::vector<Case> cases = {
        {"jpeg", jpeg, true, 220, 150},
        {"png", png, true, 300, 7},
        {"jpeg cut before its frame header", jpeg.substr(0, 20), false, 0, 0},
        {"png cut inside its header", png.substr(0, 20), false, 0, 0},
        {"gif", "GIF89a\x10\x00\x10\x00", false, 0, 0},
        {"text", "<html>not a picture</html>", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto header = readPictureHeader(c.bytes.data(), c.bytes.size());
        ASSERT_EQ(header.has_value(), c.known);
        if (!c.known) {
            EXPECT_FALSE(decodeImageWithin(c.bytes.data(), c.bytes.size(), 4096));
            continue;
        }
        EXPECT_EQ(header->width, c.width);
        EXPECT_EQ(header->height, c.height);
        const auto decoded = decodeImageWithin(c.bytes.data(), c.bytes.size(), c.width);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, int(c.width));
        EXPECT_EQ(decoded->height, int(c.height));
        // The bound is inclusive: the 220-wide JPEG decodes within 220 and is refused at 219.
        EXPECT_FALSE(decodeImageWithin(c.bytes.data(), c.bytes.size(), c.width - 1)) << "over the bound";
    }
}

}  // namespace
}  // namespace bc
