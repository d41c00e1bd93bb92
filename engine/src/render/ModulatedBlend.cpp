#include "ModulatedBlend.h"

#include <cstring>

#include "PixelLoop.h"

namespace bc {

namespace {

// Eight pixels as 32-bit words, each word also two 16-bit lanes holding two of its channels (R and B, or
// G and A), so every product of two bytes has a lane of its own. The compilers lower these types to the
// target's vector unit, or to plain integer code where there is none.
typedef uint32_t Words __attribute__((vector_size(32)));
typedef uint16_t Halves __attribute__((vector_size(32)));
constexpr size_t kGroup = sizeof(Words) / 4;

// The helpers pass vectors by reference: by value they would change the calling convention between the
// AVX2 build and the baseline.
BC_PIXEL_INLINE void divideLanesBy255(const Words& x, Words& quotient) {
    const Halves h = (Halves)x;
    quotient = (Words)((h + 1 + (h >> 8)) >> 8);
}

BC_PIXEL_INLINE void multiplyLanes(const Words& x, const Words& y, Words& product) {
    divideLanesBy255((Words)((Halves)x * (Halves)y), product);
}

// `t` picture words (bytes R G B A), `d` frame words (bytes B G R A); modulation m as lanes R|B and G|A.
BC_PIXEL_INLINE void blendGroup(const Words& t, Words& d, const Words& mRb, const Words& mGa, bool additive) {
    Words rb, ga;
    multiplyLanes(t & 0x00FF00FFu, mRb, rb);          // R, B modulated
    multiplyLanes((t >> 8) & 0x00FF00FFu, mGa, ga);   // G, alpha modulated
    const Words a = ga >> 16;
    Words colourRb, colourG;
    multiplyLanes(rb, a | (a << 16), colourRb);       // premultiplied
    multiplyLanes(ga & 0xFFFFu, a, colourG);
    const Words colourBr = (colourRb >> 16) | (colourRb << 16);  // in the frame's order: B low, R high
    const Words frameBr = d & 0x00FF00FFu, frameGa = (d >> 8) & 0x00FF00FFu;
    if (additive) {
        // Sums of two bytes fit their lanes; the frame keeps its alpha.
        const Halves sumBr = (Halves)(colourBr + frameBr), sumG = (Halves)(colourG + (frameGa & 0xFFFFu));
        const Halves overBr = (Halves)(sumBr > 255), overG = (Halves)(sumG > 255);  // all bits set where true
        d = (Words)((sumBr & ~overBr) | (overBr & 255)) | ((Words)((sumG & ~overG) | (overG & 255)) << 8) |
            (d & 0xFF000000u);
        return;
    }
    const Words keep = 255 - a;
    Words keptBr, keptGa;
    multiplyLanes(frameBr, keep | (keep << 16), keptBr);
    multiplyLanes(frameGa, keep | (keep << 16), keptGa);
    d = (colourBr + keptBr) | ((colourG + keptGa + (a << 16)) << 8);
}

}  // namespace

BC_PIXEL_LOOP void blendModulated(const uint8_t* rgba, uint8_t* argb, size_t count, const uint8_t* colour,
                                  bool additive) {
    const Words mRb = Words{} + (uint32_t(colour[0]) | uint32_t(colour[2]) << 16);
    const Words mGa = Words{} + (uint32_t(colour[1]) | uint32_t(colour[3]) << 16);
    // Unmodulated and blended, a solid pixel replaces the frame's; clear ones leave it in either mode.
    const bool plain = !additive && colour[0] == 255 && colour[1] == 255 && colour[2] == 255 && colour[3] == 255;
    size_t i = 0;
    for (; i + kGroup <= count; i += kGroup) {
        Words t, d;
        std::memcpy(&t, rgba + i * 4, sizeof t);
        const Words alpha = t >> 24;
        bool anyShown = false, allSolid = true;
        for (size_t k = 0; k < kGroup; ++k) anyShown |= alpha[k] != 0, allSolid &= alpha[k] == 255;
        if (!anyShown) continue;
        if (plain && allSolid) {
            d = (t & 0xFF00FF00u) | ((t >> 16) & 0xFFu) | ((t & 0xFFu) << 16);
        } else {
            std::memcpy(&d, argb + i * 4, sizeof d);
            blendGroup(t, d, mRb, mGa, additive);
        }
        std::memcpy(argb + i * 4, &d, sizeof d);
    }
    // The rest as one more group, padded with clear pixels, which leave the frame as it is: the short runs
    // of triangle rows end in such a rest every time.
    if (i < count) {
        // Word by word: a library call for these few bytes would cost more than the blend.
        const size_t rest = count - i;
        Words t{}, d{};
        for (size_t k = 0; k < rest; ++k) {
            std::memcpy(&t[k], rgba + (i + k) * 4, 4);
            std::memcpy(&d[k], argb + (i + k) * 4, 4);
        }
        blendGroup(t, d, mRb, mGa, additive);
        for (size_t k = 0; k < rest; ++k) std::memcpy(argb + (i + k) * 4, &d[k], 4);
    }
}

}  // namespace bc
