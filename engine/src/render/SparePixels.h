// Frame-sized pixel buffers handed back once a capture's file is written, so that the next capture
// reads its frame into memory that is already mapped: a fresh buffer costs more in page faults than
// the read itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bc {

/// A buffer of `size` bytes, their values left as they were: a spare one when one is big enough.
std::vector<uint8_t> takeSparePixels(size_t size);

/// Keeps `pixels` for a later takeSparePixels; only a couple are kept, the rest are let go.
void giveBackPixels(std::vector<uint8_t>&& pixels);

}  // namespace bc
