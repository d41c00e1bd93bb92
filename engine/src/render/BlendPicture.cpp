#include "BlendPicture.h"

#include <cstring>

namespace bc {

namespace {

// Four pixels as 32-bit words, viewed as eight 16-bit lanes where a step multiplies two channels at once:
// a channel times a weight of at most 256 stays below 65536. The compilers lower these types to whatever
// vector unit the target has, or to plain integer code where there is none.
typedef uint32_t Words __attribute__((vector_size(16)));
typedef uint16_t Halves __attribute__((vector_size(16)));

inline Words blendFour(Words s, Words d) {
    const Words a = s >> 24;
    // The picture's R and B where the frame keeps them: B in the low byte, R in the third.
    const Words rb = ((s >> 16) & 0xFF) | ((s & 0xFF) << 16);
    const Words copied = (s & 0xFF00FF00u) | rb;

    // R and B: one 16-bit lane each, weighted by a and 256 - a, the high byte kept.
    const Words both = a | (a << 16);
    const Halves rbSum = (Halves)rb * (Halves)both + (Halves)(d & 0x00FF00FFu) * (Halves)(0x01000100u - both);
    const Words mixedRb = (Words)(rbSum >> 8);
    // G in the low lane (weights a and 256 - a), the frame's alpha in the high lane (weight 255 - a); the
    // high byte of each lands where G and alpha live.
    const Halves gaSum = (Halves)((s >> 8) & 0xFF) * (Halves)a +
                         (Halves)((d >> 8) & 0x00FF00FFu) * (Halves)((256 - a) | ((255 - a) << 16));
    const Words blended = mixedRb | (((Words)gaSum & 0xFF00FF00u) + (a << 24));

    const Words clear = (Words)(a == 0), solid = (Words)(a == 255);  // all bits set where true
    return (clear & d) | (solid & copied) | (~(clear | solid) & blended);
}

inline uint32_t blendOne(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    const uint32_t rb = ((s >> 16) & 0xFF) | ((s & 0xFF) << 16);
    if (a == 0) return d;
    if (a == 255) return (s & 0xFF00FF00u) | rb;
    const uint32_t mixedRb = ((rb * a + (d & 0x00FF00FFu) * (256 - a)) >> 8) & 0x00FF00FFu;
    const uint32_t mixedG = (((s >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * (256 - a)) & 0xFF00;
    const uint32_t mixedA = a + (((d >> 24) * (255 - a)) >> 8);
    return mixedRb | mixedG | (mixedA << 24);
}

}  // namespace

void blendPictureRow(const uint8_t* rgba, uint8_t* argb, size_t count) {
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        Words s, d;
        std::memcpy(&s, rgba + i * 4, sizeof s);
        std::memcpy(&d, argb + i * 4, sizeof d);
        d = blendFour(s, d);
        std::memcpy(argb + i * 4, &d, sizeof d);
    }
    for (; i < count; ++i) {
        uint32_t s, d;
        std::memcpy(&s, rgba + i * 4, 4);
        std::memcpy(&d, argb + i * 4, 4);
        d = blendOne(s, d);
        std::memcpy(argb + i * 4, &d, 4);
    }
}

}  // namespace bc
