#include "BlendPicture.h"

#include <cstring>

#include "PixelWords.h"

namespace bc {

namespace {

// a + d * (255 - a) / 255 truncated, for the frame's alpha `d` in the high byte of each word.
BC_PIXEL_INLINE void composeAlpha(const Words& a, const Words& d, Words& alpha) {
    const Words kept = (Words)((Halves)(d >> 24) * (Halves)(255 - a));  // below 65536: one 16-bit lane
    alpha = a + ((kept + 1 + (kept >> 8)) >> 8);
}

// The same for one pixel, `d` being the frame's whole pixel.
BC_PIXEL_INLINE uint32_t composedAlpha(uint32_t a, uint32_t d) {
    const uint32_t kept = (d >> 24) * (255 - a);
    return a + ((kept + 1 + (kept >> 8)) >> 8);
}

BC_PIXEL_INLINE void blendGroup(const Words& s, Words& d) {
    const Words a = s >> 24;
    const Words solid = (Words)(a == 255);  // all bits set where true
    // Colour weights a and 256 - a, but 256 and 0 for a solid pixel, which so replaces the frame's.
    const Words w = a - solid;
    const Words both = w | (w << 16);
    // R and B: one 16-bit lane each, the high byte kept.
    Words rb;
    swapRedAndBlue(s, rb);
    const Halves rbSum = (Halves)rb * (Halves)both + (Halves)(d & 0x00FF00FFu) * (Halves)(0x01000100u - both);
    // G weighed as R and B; its high byte lands where G lives.
    const Halves gSum = (Halves)((s >> 8) & 0xFF) * (Halves)w + (Halves)((d >> 8) & 0xFF) * (Halves)(256 - w);
    // Alpha composes exactly, a + d * (255 - a) / 255, so that an opaque frame stays opaque; it is 255
    // where the pixel is solid and the frame's own where it is clear.
    Words alpha;
    composeAlpha(a, d, alpha);
    d = (Words)(rbSum >> 8) | ((Words)gSum & 0xFF00u) | (alpha << 24);
}

BC_PIXEL_INLINE uint32_t blendOne(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    const uint32_t rb = ((s >> 16) & 0xFF) | ((s & 0xFF) << 16);
    if (a == 0) return d;
    if (a == 255) return (s & 0xFF00FF00u) | rb;
    const uint32_t mixedRb = ((rb * a + (d & 0x00FF00FFu) * (256 - a)) >> 8) & 0x00FF00FFu;
    const uint32_t mixedG = (((s >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * (256 - a)) & 0xFF00;
    return mixedRb | mixedG | (composedAlpha(a, d) << 24);
}

BC_PIXEL_INLINE void blendSameLayoutGroup(const Words& s, Words& d) {
    const Words a = s >> 24, keep = 255 - a;
    const Words clear = (Words)(a == 0), solid = (Words)(a == 255);  // all bits set where true
    Words rb, copied;
    swapRedAndBlue(s, rb);
    copyGroup(s, copied);
    // Both halves of each product of a channel and a weight stay below 65536.
    const Halves rbSum = (((Halves)rb * (Halves)(a | (a << 16))) >> 8) +
                         (((Halves)(d & 0x00FF00FFu) * (Halves)(keep | (keep << 16))) >> 8);
    const Halves gSum = (((Halves)((s >> 8) & 0xFF) * (Halves)a) >> 8) + (((Halves)((d >> 8) & 0xFF) * (Halves)keep) >> 8);
    Words alpha;
    composeAlpha(a, d, alpha);
    const Words mixed = (Words)rbSum | ((Words)gSum << 8) | (alpha << 24);
    d = (clear & d) | (~clear & ((solid & copied) | (~solid & mixed)));
}

// Runs a row in groups, a wholly clear group skipped and a wholly solid one copied, then the rest one by
// one with `one`.
template <typename Group, typename One>
BC_PIXEL_INLINE void blendRow(const uint8_t* rgba, uint8_t* argb, size_t count, Group group, One one) {
    size_t i = 0;
    for (; i + kAlphaGroup <= count; i += kAlphaGroup) {
        const GroupAlphas alphas = groupAlphas(rgba + i * 4);
        if (!alphas.anyShown) continue;
        Words s, d;
        std::memcpy(&s, rgba + i * 4, sizeof s);
        if (alphas.allSolid) {
            copyGroup(s, d);
        } else {
            std::memcpy(&d, argb + i * 4, sizeof d);
            group(s, d);
        }
        std::memcpy(argb + i * 4, &d, sizeof d);
    }
    for (; i < count; ++i) {
        uint32_t s, d;
        std::memcpy(&s, rgba + i * 4, 4);
        std::memcpy(&d, argb + i * 4, 4);
        d = one(s, d);
        std::memcpy(argb + i * 4, &d, 4);
    }
}

BC_PIXEL_INLINE uint32_t blendSameLayoutOne(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24, keep = 255 - a;
    if (a == 0) return d;
    const uint32_t copied = (s & 0xFF00FF00u) | ((s >> 16) & 0xFF) | ((s & 0xFF) << 16);
    if (a == 255) return copied;
    const uint32_t b = (((s >> 16) & 0xFF) * a >> 8) + ((d & 0xFF) * keep >> 8);
    const uint32_t g = (((s >> 8) & 0xFF) * a >> 8) + (((d >> 8) & 0xFF) * keep >> 8);
    const uint32_t r = ((s & 0xFF) * a >> 8) + (((d >> 16) & 0xFF) * keep >> 8);
    return b | (g << 8) | (r << 16) | (composedAlpha(a, d) << 24);
}

}  // namespace

BC_PIXEL_LOOP void blendSameLayoutRow(const uint8_t* rgba, uint8_t* argb, size_t count) {
    blendRow(rgba, argb, count, [](const Words& s, Words& d) { blendSameLayoutGroup(s, d); }, blendSameLayoutOne);
}

BC_PIXEL_LOOP void blendPictureRow(const uint8_t* rgba, uint8_t* argb, size_t count) {
    blendRow(rgba, argb, count, [](const Words& s, Words& d) { blendGroup(s, d); }, blendOne);
}

}  // namespace bc
