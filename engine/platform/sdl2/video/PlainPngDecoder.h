// The quick way in for the PNGs the game is made of: 8-bit RGB or RGBA, not interlaced, no palette and
// no colour space to apply. They are inflated with libdeflate and unfiltered straight into RGBA rows,
// about twice as fast as the general decoder with none of its intermediate copies. Every other file,
// and every file with anything amiss, is left to the general decoder, which is the one that decides.
#pragma once

#include <cstddef>
#include <optional>

#include "engine/Image.h"

namespace bc {

/// The pixels of a plain PNG held in memory, exactly as the general decoder gives them. None when the
/// file is anything else or anything is wrong with it: a bad check sum, a short or overlong stream, an
/// unknown filter, a chunk that could change how its pixels look.
std::optional<Image> decodePlainPng(const void* data, size_t size);

}  // namespace bc
