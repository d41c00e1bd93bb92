// A PNG encoder tuned for screen captures: one cheap row filter, zlib's fastest level, strips of the
// picture compressed side by side.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Image.h"

namespace bc {

/// The PNG file of `image` (8-bit RGBA). The same pixels always give the same bytes. Empty when the
/// image is empty or its buffer does not match its size.
std::vector<uint8_t> encodePng(const Image& image);

}  // namespace bc
