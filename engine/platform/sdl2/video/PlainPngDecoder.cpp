#include "PlainPngDecoder.h"

#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

#ifdef __SSE2__
// Four-byte pixels, a pixel at a time: the filters' dependence on the pixel to the left is serial from
// pixel to pixel but not between a pixel's four bytes, which a byte-at-a-time loop leaves unused.
inline __m128i load4(const uint8_t* p) {
    int32_t word;
    std::memcpy(&word, p, 4);
    return _mm_cvtsi32_si128(word);
}
inline void store4(uint8_t* p, __m128i v) {
    const int32_t word = _mm_cvtsi128_si32(v);
    std::memcpy(p, &word, 4);
}

void unfilterUp(uint8_t* __restrict row, const uint8_t* __restrict above, size_t length) {
    size_t i = 0;
    for (; i + 16 <= length; i += 16) {
        const __m128i sum = _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i)),
                                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), sum);
    }
    for (; i < length; ++i) row[i] = uint8_t(row[i] + above[i]);
}

void unfilterSub4(uint8_t* row, size_t length) {
    __m128i left = load4(row);
    for (size_t i = 4; i + 4 <= length; i += 4) {
        left = _mm_add_epi8(left, load4(row + i));
        store4(row + i, left);
    }
}

void unfilterAverage4(uint8_t* row, const uint8_t* above, size_t length) {
    const __m128i zero = _mm_setzero_si128();
    __m128i left = zero;
    for (size_t i = 0; i + 4 <= length; i += 4) {
        // (left + above) / 2 rounded down, in 16-bit lanes so that the sum does not overflow
        const __m128i half =
            _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi8(left, zero), _mm_unpacklo_epi8(load4(above + i), zero)), 1);
        left = _mm_add_epi8(load4(row + i), _mm_packus_epi16(half, zero));
        store4(row + i, left);
    }
}

void unfilterPaeth4(uint8_t* row, const uint8_t* above, size_t length) {
    const __m128i zero = _mm_setzero_si128();
    __m128i a = zero, c = zero;  // left and upper left, in 16-bit lanes
    for (size_t i = 0; i + 4 <= length; i += 4) {
        const __m128i b = _mm_unpacklo_epi8(load4(above + i), zero);
        // With p = a + b - c: |p - a| = |b - c|, |p - b| = |a - c|, |p - c| = |(b - c) + (a - c)|.
        __m128i pa = _mm_sub_epi16(b, c), pb = _mm_sub_epi16(a, c);
        __m128i pc = _mm_add_epi16(pa, pb);
        pa = _mm_max_epi16(pa, _mm_sub_epi16(zero, pa));
        pb = _mm_max_epi16(pb, _mm_sub_epi16(zero, pb));
        pc = _mm_max_epi16(pc, _mm_sub_epi16(zero, pc));
        const __m128i smallest = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
        // a when it is nearest, else b when it is, else c: the order in which ties go
        const __m128i bNearest = _mm_cmpeq_epi16(pb, smallest), aNearest = _mm_cmpeq_epi16(pa, smallest);
        __m128i nearest = _mm_or_si128(_mm_and_si128(bNearest, b), _mm_andnot_si128(bNearest, c));
        nearest = _mm_or_si128(_mm_and_si128(aNearest, a), _mm_andnot_si128(aNearest, nearest));
        const __m128i pixel = _mm_add_epi8(load4(row + i), _mm_packus_epi16(nearest, zero));
        store4(row + i, pixel);
        a = _mm_unpacklo_epi8(pixel, zero);
        c = b;
    }
}
#endif

// Undoes one row's filter in place; `above` is the previous row once unfiltered (zeros for the first).
bool unfilter(uint8_t filter, uint8_t* row, const uint8_t* above, size_t length, size_t bpp) {
#ifdef __SSE2__
    switch (filter) {
        case 2: unfilterUp(row, above, length); return true;
        case 1: if (bpp == 4) { unfilterSub4(row, length); return true; } break;
        case 3: if (bpp == 4) { unfilterAverage4(row, above, length); return true; } break;
        case 4: if (bpp == 4) { unfilterPaeth4(row, above, length); return true; } break;
        default: break;
    }
#endif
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
    // Rows are appended to the reserved buffer rather than written over a cleared one: clearing a large
    // picture first costs as much again as unfiltering it. Nothing moves once reserved.
    image.pixels.reserve(size_t(width) * height * 4);
    const std::vector<uint8_t> zeros(stride, 0);
    const uint8_t* above = zeros.data();
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* filtered = raw.data() + size_t(y) * (stride + 1);
        const size_t start = image.pixels.size();
        if (channels == 4) {
            // Unfiltered straight into the picture's row, which the next row then reads as the one above.
            image.pixels.insert(image.pixels.end(), filtered + 1, filtered + 1 + stride);
            uint8_t* out = image.pixels.data() + start;
            if (!unfilter(filtered[0], out, above, stride, 4)) return std::nullopt;
            above = out;
        } else {
            uint8_t* row = filtered + 1;
            if (!unfilter(filtered[0], row, above, stride, 3)) return std::nullopt;
            above = row;
            image.pixels.resize(start + size_t(width) * 4);
            uint8_t* out = image.pixels.data() + start;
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
