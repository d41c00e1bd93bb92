// A group of picture pixels as one vector of 32-bit words, also viewed as 16-bit lanes, where one
// multiplication weighs two channels at once: a channel times a weight of at most 256 stays below 65536.
// The compilers lower these types to whatever vector unit the target has, or to plain integer code where
// there is none. The blends share them and the step from the picture's byte order to the frame's.
#pragma once

#include <cstdint>

#include "GroupAlphas.h"
#include "PixelLoop.h"

namespace bc {

typedef uint32_t Words __attribute__((vector_size(32)));
typedef uint16_t Halves __attribute__((vector_size(32)));
static_assert(sizeof(Words) / 4 == kAlphaGroup);

// The helpers pass vectors by reference: by value they would change the calling convention between the
// AVX2 build and the baseline.

/// The picture's R and B where the frame keeps them: B in the low byte, R in the third.
BC_PIXEL_INLINE void swapRedAndBlue(const Words& s, Words& rb) {
    rb = ((s >> 16) & 0xFF) | ((s & 0xFF) << 16);
}

/// Picture words (bytes R G B A) as the frame's (bytes B G R A).
BC_PIXEL_INLINE void copyGroup(const Words& s, Words& d) {
    swapRedAndBlue(s, d);
    d |= s & 0xFF00FF00u;
}

}  // namespace bc
