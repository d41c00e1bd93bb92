#include "ModulatedBlend.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bc {

namespace {

// x / 255 truncated, exact for every x up to 255 * 255.
inline unsigned divideBy255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

// One pixel; the frame's bytes are B G R A.
inline void blendPixel(const uint8_t* t, uint8_t* o, const uint8_t* m, bool additive) {
    const unsigned a = divideBy255(t[3] * m[3]);
    const unsigned r = divideBy255(divideBy255(t[0] * m[0]) * a);
    const unsigned g = divideBy255(divideBy255(t[1] * m[1]) * a);
    const unsigned b = divideBy255(divideBy255(t[2] * m[2]) * a);
    if (additive) {
        o[0] = uint8_t(std::min(b + o[0], 255u));
        o[1] = uint8_t(std::min(g + o[1], 255u));
        o[2] = uint8_t(std::min(r + o[2], 255u));
        return;
    }
    const unsigned keep = 255 - a;
    o[0] = uint8_t(b + divideBy255(keep * o[0]));
    o[1] = uint8_t(g + divideBy255(keep * o[1]));
    o[2] = uint8_t(r + divideBy255(keep * o[2]));
    o[3] = uint8_t(a + divideBy255(keep * o[3]));
}

#if defined(__SSE2__)
// The same for four pixels at once, each channel in a 16-bit lane (every product fits one).
inline __m128i divideBy255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two pixels of the picture (R G B A lanes) modulated and premultiplied, in the frame's order B G R A.
inline __m128i premultiplied(__m128i texels, __m128i modulation, __m128i alphaLanes) {
    const __m128i modulated = divideBy255(_mm_mullo_epi16(texels, modulation));
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(modulated, 0xFF), 0xFF);
    const __m128i colour = divideBy255(_mm_mullo_epi16(modulated, alpha));
    const __m128i mixed = _mm_or_si128(_mm_andnot_si128(alphaLanes, colour), _mm_and_si128(alphaLanes, alpha));
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(mixed, 0xC6), 0xC6);  // lanes 2 1 0 3: R G B A -> B G R A
}

inline __m128i blendTwo(__m128i colour, __m128i frame) {
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), _mm_shufflehi_epi16(_mm_shufflelo_epi16(colour, 0xFF), 0xFF));
    return _mm_add_epi16(colour, divideBy255(_mm_mullo_epi16(keep, frame)));
}
#endif

}  // namespace

void blendModulated(const uint8_t* rgba, uint8_t* argb, size_t count, const uint8_t* colour, bool additive) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i modulation = _mm_setr_epi16(colour[0], colour[1], colour[2], colour[3], colour[0], colour[1],
                                              colour[2], colour[3]);
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const __m128i alphaBytes = _mm_set1_epi32(int(0xFF000000u));
    for (; i + 4 <= count; i += 4) {
        const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba + 4 * i));
        const __m128i frame = _mm_loadu_si128(reinterpret_cast<const __m128i*>(argb + 4 * i));
        const __m128i low = premultiplied(_mm_unpacklo_epi8(texels, zero), modulation, alphaLanes);
        const __m128i high = premultiplied(_mm_unpackhi_epi8(texels, zero), modulation, alphaLanes);
        __m128i out;
        if (additive) {
            // Saturating bytes are the clamp at 255; the frame keeps its alpha.
            out = _mm_adds_epu8(frame, _mm_andnot_si128(alphaBytes, _mm_packus_epi16(low, high)));
        } else {
            out = _mm_packus_epi16(blendTwo(low, _mm_unpacklo_epi8(frame, zero)),
                                   blendTwo(high, _mm_unpackhi_epi8(frame, zero)));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(argb + 4 * i), out);
    }
#endif
    for (; i < count; ++i) blendPixel(rgba + 4 * i, argb + 4 * i, colour, additive);
}

}  // namespace bc
