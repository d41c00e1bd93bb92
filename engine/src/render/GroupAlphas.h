// The alphas of a group of eight picture pixels at a glance: most of a picture is wholly clear or wholly
// solid, in runs, and such a group is skipped or copied where a blend would cost far more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "PixelLoop.h"

namespace bc {

/// Pixels in a group.
inline constexpr size_t kAlphaGroup = 8;

struct GroupAlphas {
    bool anyShown;  // some pixel's alpha is not 0
    bool allSolid;  // every pixel's alpha is 255
};

/// Of the eight pixels (bytes R G B A) at `rgba`, looked at two to a word in plain registers.
BC_PIXEL_INLINE GroupAlphas groupAlphas(const uint8_t* rgba) {
    uint64_t pairs[kAlphaGroup / 2];
    std::memcpy(pairs, rgba, sizeof pairs);
    uint64_t any = 0, all = ~uint64_t(0);
    for (uint64_t pair : pairs) any |= pair, all &= pair;
    constexpr uint64_t kAlphas = 0xFF000000FF000000u;
    return {(any & kAlphas) != 0, (all & kAlphas) == kAlphas};
}

}  // namespace bc
