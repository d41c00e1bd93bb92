#include "PlainPngDecoder.h"

#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace bc {
namespace {

// Larger pictures are rare and left to the general decoder with its own limits.
constexpr uint32_t kMaxSide = 16384;
constexpr size_t kMaxRawBytes = size_t(64) << 20;

uint32_t bigEndian(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Chunks that only describe a picture and never change its decoded pixels. Anything else not critical
// (a colour space, a gamma, a transparent colour) may, so such files go to the general decoder.
bool harmless(std::string_view type) {
    for (std::string_view known : {"bKGD", "pHYs", "tEXt", "zTXt", "iTXt", "tIME"})
        if (type == known) return true;
    return false;
}

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

libdeflate_decompressor* decompressor() {
    thread_local std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> kept(libdeflate_alloc_decompressor());
    return kept.get();
}

inline uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uint8_t(a);
    return uint8_t(pb <= pc ? b : c);
}

// Undoes one row's filter in place; `above` is the previous row once unfiltered (zeros for the first).
bool unfilter(uint8_t filter, uint8_t* row, const uint8_t* above, size_t length, size_t bpp) {
    switch (filter) {
        case 0:
            return true;
        case 1:
            for (size_t i = bpp; i < length; ++i) row[i] = uint8_t(row[i] + row[i - bpp]);
            return true;
        case 2:
            for (size_t i = 0; i < length; ++i) row[i] = uint8_t(row[i] + above[i]);
            return true;
        case 3:
            for (size_t i = 0; i < bpp; ++i) row[i] = uint8_t(row[i] + (above[i] >> 1));
            for (size_t i = bpp; i < length; ++i) row[i] = uint8_t(row[i] + ((row[i - bpp] + above[i]) >> 1));
            return true;
        case 4:
            for (size_t i = 0; i < bpp; ++i) row[i] = uint8_t(row[i] + above[i]);
            for (size_t i = bpp; i < length; ++i)
                row[i] = uint8_t(row[i] + paeth(row[i - bpp], above[i], above[i - bpp]));
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<Image> decodePlainPng(const void* data, size_t size) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (!bytes || size < 8 || std::memcmp(bytes, kSignature, 8) != 0) return std::nullopt;

    uint32_t width = 0, height = 0;
    size_t channels = 0;
    std::vector<std::pair<const uint8_t*, size_t>> idat;
    bool ended = false;
    for (size_t pos = 8; !ended;) {
        if (size - pos < 12) return std::nullopt;
        const size_t length = bigEndian(bytes + pos);
        if (length > size - pos - 12) return std::nullopt;
        const std::string_view type(reinterpret_cast<const char*>(bytes + pos + 4), 4);
        const uint8_t* body = bytes + pos + 8;
        if (libdeflate_crc32(0, bytes + pos + 4, length + 4) != bigEndian(body + length)) return std::nullopt;
        const bool first = pos == 8;
        pos += 12 + length;
        if (first != (type == "IHDR")) return std::nullopt;
        if (type == "IHDR") {
            if (length != 13) return std::nullopt;
            width = bigEndian(body);
            height = bigEndian(body + 4);
            const uint8_t depth = body[8], colour = body[9];
            if (depth != 8 || (colour != 2 && colour != 6) || body[10] != 0 || body[11] != 0 || body[12] != 0)
                return std::nullopt;
            channels = colour == 6 ? 4 : 3;
        } else if (type == "IDAT") {
            idat.emplace_back(body, length);
        } else if (type == "IEND") {
            ended = true;
        } else if (!harmless(type) || !idat.empty()) {
            return std::nullopt;  // unknown, or placed where the general decoder may judge it otherwise
        }
    }
    if (idat.empty() || width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;

    const size_t stride = size_t(width) * channels;
    const size_t rawSize = (stride + 1) * height;
    if (rawSize > kMaxRawBytes) return std::nullopt;
    // The compressed stream is usually one chunk; several are joined once.
    std::vector<uint8_t> joined;
    const uint8_t* stream = idat.front().first;
    size_t streamSize = idat.front().second;
    if (idat.size() > 1) {
        for (const auto& [chunk, length] : idat) joined.insert(joined.end(), chunk, chunk + length);
        stream = joined.data();
        streamSize = joined.size();
    }
    thread_local std::vector<uint8_t> raw;
    raw.resize(rawSize);
    // Exactly the expected bytes: a stream that ends early or runs on is not a plain file.
    if (libdeflate_zlib_decompress(decompressor(), stream, streamSize, raw.data(), rawSize, nullptr) !=
        LIBDEFLATE_SUCCESS)
        return std::nullopt;

    Image image;
    image.width = int(width);
    image.height = int(height);
    image.pixels.resize(size_t(width) * height * 4);
    const std::vector<uint8_t> zeros(stride, 0);
    const uint8_t* above = zeros.data();
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* filtered = raw.data() + size_t(y) * (stride + 1);
        uint8_t* out = image.pixels.data() + size_t(y) * width * 4;
        if (channels == 4) {
            // Unfiltered straight into the picture's row, which the next row then reads as the one above.
            std::memcpy(out, filtered + 1, stride);
            if (!unfilter(filtered[0], out, above, stride, 4)) return std::nullopt;
            above = out;
        } else {
            uint8_t* row = filtered + 1;
            if (!unfilter(filtered[0], row, above, stride, 3)) return std::nullopt;
            above = row;
            for (uint32_t x = 0; x < width; ++x) {
                out[x * 4] = row[x * 3];
                out[x * 4 + 1] = row[x * 3 + 1];
                out[x * 4 + 2] = row[x * 3 + 2];
                out[x * 4 + 3] = 255;
            }
        }
    }
    return image;
}

}  // namespace bc
