// The quick PNG decoder against the general one: the game's own pictures, every row filter on random
// pixels, and the files it must leave to the general decoder.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "../../../engine/platform/sdl2/video/PlainPngDecoder.h"
#include "GeneralPngDecode.h"
#include "engine/Image.h"

namespace bc::test {
namespace {

// Builds PNG files byte by byte and holds the quick decoder to the general one. A PngRecipe says
// what to vary, makePng() turns it into a file through putChunk() and putBigEndian(), and the
// tests compare the pixels from both decoders. Files the quick decoder takes must give equal
// pixels; for those it refuses, decodeImage() must still match the general decoder. The random
// generator is passed in with a fixed seed, so a run repeats the same bytes, but a new case shifts
// the bytes of those built after it.
void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

// The length counts the body alone, while the CRC covers the type and the body. `type` must have
// at least four characters, since exactly four are copied.
void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    putBigEndian(out, uint32_t(body.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putBigEndian(out, uint32_t(crc32(0, typed.data(), uInt(typed.size()))));
}

struct PngRecipe {
    int width = 0, height = 0;
    uint8_t colourType = 6, depth = 8, interlace = 0;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> extraChunks;  // placed before the pixels
    int idatPieces = 1;
    int filter = -1;  // every row's filter byte; -1 cycles through the five there are
};

// A PNG of random bytes (already "filtered": any byte string unfilters to some picture) with the row
// filters cycling through all five.
std::vector<uint8_t> makePng(const PngRecipe& recipe, std::mt19937& random) {
    const int channels = recipe.colourType == 6 ? 4 : recipe.colourType == 2 ? 3 : 1;
    // Bytes in a row without its filter byte: 9 pixels of colour type 6 at depth 16 give 9 * 4 *
    // 16 / 8 = 72.
    const size_t stride = size_t(recipe.width) * channels * recipe.depth / 8;
    std::vector<uint8_t> raw;
    for (int y = 0; y < recipe.height; ++y) {
        // Cycling by row number means a picture needs at least five rows to meet all the filters;
        // a 1 x 1 picture only has filter 0.
        raw.push_back(uint8_t(recipe.filter >= 0 ? recipe.filter : y % 5));
        for (size_t i = 0; i < stride; ++i) raw.push_back(uint8_t(random()));
    }
    // compressBound() gives the worst case, so random bytes that do not shrink still fit; the
    // buffer is cut to the real size afterwards.
    std::vector<uint8_t> packed(compressBound(uLong(raw.size())));
    uLongf packedSize = packed.size();
    compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 6);
    packed.resize(packedSize);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    putBigEndian(header, uint32_t(recipe.width));
    putBigEndian(header, uint32_t(recipe.height));
    header.insert(header.end(), {recipe.depth, recipe.colourType, 0, 0, recipe.interlace});
    putChunk(png, "IHDR", header);
    for (const auto& [type, body] : recipe.extraChunks) putChunk(png, type.c_str(), body);
    // The + 1 keeps the step above zero and the count within idatPieces: 100 bytes in 3 pieces go
    // as 34, 34 and 32. Very short data can give fewer chunks than asked for.
    const size_t piece = packed.size() / size_t(recipe.idatPieces) + 1;
    for (size_t at = 0; at < packed.size(); at += piece)
        putChunk(png, "IDAT", {packed.begin() + long(at), packed.begin() + long(std::min(packed.size(), at + piece))});
    putChunk(png, "IEND", {});
    return png;
}

// A refused file becomes an empty vector, so a failure compares like any other result.
std::vector<uint8_t> pixelsOf(const std::optional<Image>& image) { return image ? image->pixels : std::vector<uint8_t>{}; }

TEST(PlainPngDecoder, GivesTheGeneralDecodersPixelsForEveryPictureOfTheGame) {
    int decoded = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BC_ASSET_DIR)) {
        if (entry.path().extension() != ".png") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
        const std::optional<Image> quick = decodePlainPng(file.data(), file.size());
        // The game's pictures are all plain: every one of them must take the quick way.
        ASSERT_TRUE(quick) << entry.path();
        ASSERT_EQ(quick->pixels, generalPngDecode(file)) << entry.path();
        ++decoded;
    }
    // Without this, a wrong or empty asset folder would pass, as the loop would have nothing to
    // check.
    EXPECT_GT(decoded, 100);
}

TEST(PlainPngDecoder, UndoesEveryRowFilterAsTheGeneralDecoderDoes) {
    std::mt19937 random(7);
    struct Case {
        int width, height;
        uint8_t colourType;
        int idatPieces;
    };
    // Width 1 leaves no pixel to the left for the filters that use one, and several pieces make
    // the compressed stream run across chunk borders.
    for (const Case& c : {Case{1, 1, 6, 1}, Case{1, 9, 2, 1}, Case{3, 10, 6, 3}, Case{17, 11, 2, 2},
                          Case{64, 15, 6, 1}, Case{333, 7, 2, 5}}) {
        PngRecipe recipe;
        recipe.width = c.width;
        recipe.height = c.height;
        recipe.colourType = c.colourType;
        recipe.idatPieces = c.idatPieces;
        // A chunk that does not affect the pixel values must not send the file to the general
        // decoder, unlike the gAMA and tRNS chunks in the next test.
        recipe.extraChunks = {{"pHYs", {0, 0, 11, 19, 0, 0, 11, 19, 1}}};
        const std::vector<uint8_t> png = makePng(recipe, random);
        const std::optional<Image> quick = decodePlainPng(png.data(), png.size());
        ASSERT_TRUE(quick) << c.width << "x" << c.height;
        EXPECT_EQ(quick->width, c.width);
        EXPECT_EQ(quick->pixels, generalPngDecode(png)) << c.width << "x" << c.height << " type " << int(c.colourType);
        // And the public decoder, which tries the quick way first, gives the same.
        EXPECT_EQ(pixelsOf(decodeImage(png.data(), png.size())), quick->pixels);
    }
}

TEST(PlainPngDecoder, LeavesEveryOtherFileToTheGeneralDecoder) {
    std::mt19937 random(11);
    // Colour type 6, depth 8, no interlace: the quick decoder takes such a file, so each case
    // below is refused for the one thing it changes.
    auto plain = [&] {
        PngRecipe recipe;
        recipe.width = 9;
        recipe.height = 6;
        return recipe;
    };
    std::vector<std::pair<const char*, std::vector<uint8_t>>> files;
    PngRecipe grey = plain();
    grey.colourType = 0;
    files.emplace_back("grey", makePng(grey, random));
    PngRecipe deep = plain();
    deep.depth = 16;
    files.emplace_back("16-bit", makePng(deep, random));
    PngRecipe interlaced = plain();
    interlaced.interlace = 1;
    files.emplace_back("interlaced", makePng(interlaced, random));
    PngRecipe gamma = plain();
    gamma.extraChunks = {{"gAMA", {0, 0, 0xb1, 0x8f}}};
    files.emplace_back("gamma", makePng(gamma, random));
    PngRecipe keyed = plain();
    keyed.colourType = 2;
    keyed.extraChunks = {{"tRNS", {0, 1, 0, 2, 0, 3}}};
    files.emplace_back("transparent colour", makePng(keyed, random));

    std::vector<uint8_t> badSum = makePng(plain(), random);
    // The file ends with a 12-byte IEND chunk, and before it the 4-byte CRC of the pixel chunk.
    // Twenty bytes from the end is thus the first byte of zlib's own check sum, and flipping a bit
    // there puts both sums out.
    badSum[badSum.size() - 20] ^= 0x40;  // inside the last pixel chunk
    files.emplace_back("bad check sum", badSum);
    std::vector<uint8_t> cut = makePng(plain(), random);
    // Thirty bytes take away IEND (12), the pixel chunk's CRC (4) and the last 14 bytes of the
    // compressed stream.
    cut.resize(cut.size() - 30);
    files.emplace_back("cut short", cut);
    PngRecipe unknownFilter = plain();
    // The row filters are numbered 0 to 4, so 5 is the first unknown one.
    unknownFilter.filter = 5;
    files.emplace_back("unknown row filter", makePng(unknownFilter, random));
    const std::vector<uint8_t> png = makePng(plain(), random);
    files.emplace_back("not a PNG", std::vector<uint8_t>(png.begin() + 1, png.end()));

    for (const auto& [what, file] : files) {
        EXPECT_FALSE(decodePlainPng(file.data(), file.size())) << what;
        // Whatever the general decoder makes of it is what the game gets.
        EXPECT_EQ(pixelsOf(decodeImage(file.data(), file.size())), generalPngDecode(file)) << what;
    }
}

}  // namespace
}  // namespace bc::test
