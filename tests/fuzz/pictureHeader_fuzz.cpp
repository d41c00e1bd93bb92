// Fuzz target for reading a downloaded picture's size from its header (PNG and JPEG), the check that
// runs on every byte a promotion server sends before anything is decoded. The checks are the reader's
// own promises: it never reads past the bytes it is given, and it names a size only for a PNG
// signature or a JPEG start-of-image marker.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/Image.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto header = bc::readPictureHeader(data, size);
    if (!header) return 0;
    if (header->format == bc::PictureHeader::Format::Png) {
        check(size >= 24 && std::memcmp(data + 1, "PNG", 3) == 0);
    } else {
        check(size >= 4 && data[0] == 0xFF && data[1] == 0xD8);
        check(header->width <= 0xFFFF && header->height <= 0xFFFF);
    }
    return 0;
}
