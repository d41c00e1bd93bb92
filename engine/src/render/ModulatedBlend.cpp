#include "ModulatedBlend.h"

#include <algorithm>

namespace bc {

namespace {

// x / 255 truncated, exact for every x up to 255 * 255.
inline unsigned divideBy255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

}  // namespace

void blendModulated(const uint8_t* __restrict rgba, uint8_t* __restrict argb, size_t count, const uint8_t* colour,
                    bool additive) {
    const unsigned mr = colour[0], mg = colour[1], mb = colour[2], ma = colour[3];
    if (additive) {
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* t = rgba + 4 * i;
            uint8_t* o = argb + 4 * i;
            const unsigned a = divideBy255(t[3] * ma);
            const unsigned r = divideBy255(divideBy255(t[0] * mr) * a);
            const unsigned g = divideBy255(divideBy255(t[1] * mg) * a);
            const unsigned b = divideBy255(divideBy255(t[2] * mb) * a);
            o[0] = uint8_t(std::min(b + o[0], 255u));
            o[1] = uint8_t(std::min(g + o[1], 255u));
            o[2] = uint8_t(std::min(r + o[2], 255u));
        }
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* t = rgba + 4 * i;
        uint8_t* o = argb + 4 * i;
        const unsigned a = divideBy255(t[3] * ma);
        const unsigned r = divideBy255(divideBy255(t[0] * mr) * a);
        const unsigned g = divideBy255(divideBy255(t[1] * mg) * a);
        const unsigned b = divideBy255(divideBy255(t[2] * mb) * a);
        const unsigned keep = 255 - a;
        o[0] = uint8_t(b + divideBy255(keep * o[0]));
        o[1] = uint8_t(g + divideBy255(keep * o[1]));
        o[2] = uint8_t(r + divideBy255(keep * o[2]));
        o[3] = uint8_t(a + divideBy255(keep * o[3]));
    }
}

}  // namespace bc
