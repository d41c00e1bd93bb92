// Picture sizes read from file headers, without decoding: PNG's IHDR chunk and JPEG's first
// start-of-frame segment (the ones the decoders themselves size their pixels by).
#include <cstring>
#include <string>

#include "engine/Image.h"

namespace bc {
namespace {

uint32_t bigEndian(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

std::optional<PictureHeader> pngHeader(const uint8_t* data, size_t size) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 24 || std::memcmp(data, kSignature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return std::nullopt;
    return PictureHeader{PictureHeader::Format::Png, bigEndian(data + 16, 4), bigEndian(data + 20, 4)};
}

std::optional<PictureHeader> jpegHeader(const uint8_t* data, size_t size) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return std::nullopt;
    size_t at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF) return std::nullopt;
        const uint8_t marker = data[at + 1];
        if (marker == 0xFF) {  // fill byte before a marker
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame
        const size_t length = bigEndian(data + at + 2, 2);
        if (length < 2) return std::nullopt;
        // Start of frame: every SOFn but the DHT (C4), JPG (C8) and DAC (CC) markers that share the range.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || at + 9 > size) return std::nullopt;
            return PictureHeader{PictureHeader::Format::Jpeg, bigEndian(data + at + 7, 2),
                                 bigEndian(data + at + 5, 2)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::string pictureSizeProblem(const void* data, size_t size, uint32_t maxSide) {
    const auto header = readPictureHeader(data, size);
    if (!header || (header->width <= maxSide && header->height <= maxSide)) return "";
    return "too large (" + std::to_string(header->width) + " x " + std::to_string(header->height) +
           " pixels, at most " + std::to_string(maxSide) + " a side)";
}

std::optional<PictureHeader> readPictureHeader(const void* data, size_t size) {
    if (!data) return std::nullopt;
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (auto png = pngHeader(bytes, size)) return png;
    return jpegHeader(bytes, size);
}

}  // namespace bc
