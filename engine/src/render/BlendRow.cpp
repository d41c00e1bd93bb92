#include "BlendRow.h"

#include "PixelLoop.h"

namespace bc {

namespace {

// x / 255 truncated, exact for every x up to 255 * 255, in arithmetic that fits 16-bit lanes.
BC_PIXEL_INLINE unsigned divideBy255(unsigned x) {
    return (x + 1 + (x >> 8)) >> 8;
}

BC_PIXEL_INLINE uint8_t blendByte(unsigned s, unsigned d, unsigned alpha, unsigned rest) {
    return uint8_t(divideBy255(s * alpha) + divideBy255(d * rest));
}

}  // namespace

BC_PIXEL_LOOP void blendBytes(const uint8_t* __restrict src, uint8_t* __restrict dst, size_t count,
                              uint8_t alpha) {
    const unsigned a = alpha, rest = 255u - alpha;
    // Fixed-length chunks, so that the compiler turns each into vector code even at -O2.
    constexpr size_t kChunk = 32;
    size_t i = 0;
    for (; i + kChunk <= count; i += kChunk)
        for (size_t k = 0; k < kChunk; ++k) dst[i + k] = blendByte(src[i + k], dst[i + k], a, rest);
    for (; i < count; ++i) dst[i] = blendByte(src[i], dst[i], a, rest);
}

}  // namespace bc
