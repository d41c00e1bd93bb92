#include "ModulatedBlend.h"

#include <cstring>

#include "PixelWords.h"

namespace bc {

namespace {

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

// Copies `count` (below eight) pixels, word by word: a loop here would become a library call, which for
// so few bytes costs more than the blend.
BC_PIXEL_INLINE void copyFew(const void* from, void* to, size_t count) {
    const auto* f = static_cast<const uint8_t*>(from);
    auto* t = static_cast<uint8_t*>(to);
    switch (count) {
        case 7: std::memcpy(t + 24, f + 24, 4); [[fallthrough]];
        case 6: std::memcpy(t + 20, f + 20, 4); [[fallthrough]];
        case 5: std::memcpy(t + 16, f + 16, 4); [[fallthrough]];
        case 4: std::memcpy(t + 12, f + 12, 4); [[fallthrough]];
        case 3: std::memcpy(t + 8, f + 8, 4); [[fallthrough]];
        case 2: std::memcpy(t + 4, f + 4, 4); [[fallthrough]];
        case 1: std::memcpy(t, f, 4); [[fallthrough]];
        default: break;
    }
}

}  // namespace

BC_PIXEL_LOOP void blendModulated(const uint8_t* rgba, uint8_t* argb, size_t count, const uint8_t* colour,
                                  bool additive) {
    const Words mRb = Words{} + (uint32_t(colour[0]) | uint32_t(colour[2]) << 16);
    const Words mGa = Words{} + (uint32_t(colour[1]) | uint32_t(colour[3]) << 16);
    // Unmodulated and blended, a solid pixel replaces the frame's; clear ones leave it in either mode.
    const bool plain = !additive && colour[0] == 255 && colour[1] == 255 && colour[2] == 255 && colour[3] == 255;
    size_t i = 0;
    for (; i + kAlphaGroup <= count; i += kAlphaGroup) {
        const GroupAlphas alphas = groupAlphas(rgba + i * 4);
        if (!alphas.anyShown) continue;
        Words t, d;
        std::memcpy(&t, rgba + i * 4, sizeof t);
        if (plain && alphas.allSolid) {
            copyGroup(t, d);
        } else {
            std::memcpy(&d, argb + i * 4, sizeof d);
            blendGroup(t, d, mRb, mGa, additive);
        }
        std::memcpy(argb + i * 4, &d, sizeof d);
    }
    // The rest as one more group, padded with clear pixels, which leave the frame as it is: the short runs
    // of triangle rows end in such a rest every time.
    if (i < count) {
        Words t{}, d{};
        copyFew(rgba + i * 4, &t, count - i);
        copyFew(argb + i * 4, &d, count - i);
        blendGroup(t, d, mRb, mGa, additive);
        copyFew(&d, argb + i * 4, count - i);
    }
}

}  // namespace bc
