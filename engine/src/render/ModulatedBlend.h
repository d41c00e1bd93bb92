// The blend SDL's generic software blitters (and its triangle blitter) give a picture drawn with a colour
// or opacity, or added: the picture's pixel modulated, premultiplied by its alpha, then blended over (or
// added to) the frame, every product divided by 255 and truncated. Written here as one plain loop the
// compiler turns into vector code, where SDL unpacks and divides one pixel after the other.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bc {

/// Blends `count` picture pixels (bytes R G B A) modulated by `colour` (R G B A) over as many frame
/// pixels (ARGB8888 words as a little-endian machine stores them: bytes B G R A), or adds them, leaving
/// the frame's alpha as it is, when `additive`.
void blendModulated(const uint8_t* rgba, uint8_t* argb, size_t count, const uint8_t* colour, bool additive);

}  // namespace bc
