#include "PngEncoder.h"

#include <zlib.h>

#include <cstring>

namespace bc {
namespace {

void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    putBigEndian(out, uint32_t(size));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0, out.data() + start, uInt(out.size() - start));
    putBigEndian(out, uint32_t(crc));
}

// Every row gets the "up" filter (the difference to the row above, the first row against zeros):
// screens are large flat areas and vertical gradients, where it does about as well as choosing a
// filter per row at a fraction of the cost.
void filterRows(const Image& image, std::vector<uint8_t>& rows) {
    const size_t stride = size_t(image.width) * 4;
    rows.resize((stride + 1) * size_t(image.height));
    uint8_t* out = rows.data();
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = image.pixels.data() + stride * size_t(y);
        *out++ = 2;  // up
        if (y == 0) {
            std::memcpy(out, row, stride);
        } else {
            const uint8_t* above = row - stride;
            for (size_t i = 0; i < stride; ++i) out[i] = uint8_t(row[i] - above[i]);
        }
        out += stride;
    }
}

}  // namespace

std::vector<uint8_t> encodePng(const Image& image) {
    if (image.empty() || image.pixels.size() != size_t(image.width) * image.height * 4) return {};
    // The working buffers stay with the thread: a fresh few megabytes each time cost more in page
    // faults and clearing than the filtering itself.
    thread_local std::vector<uint8_t> rows, compressed;
    filterRows(image, rows);

    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) return {};
    compressed.resize(deflateBound(&stream, uLong(rows.size())));
    stream.next_in = const_cast<Bytef*>(rows.data());
    stream.avail_in = uInt(rows.size());
    stream.next_out = compressed.data();
    stream.avail_out = uInt(compressed.size());
    const int status = deflate(&stream, Z_FINISH);
    const size_t compressedSize = stream.total_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END) return {};

    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> png(kSignature, kSignature + 8);
    png.reserve(compressedSize + 64);
    std::vector<uint8_t> header;
    putBigEndian(header, uint32_t(image.width));
    putBigEndian(header, uint32_t(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, standard filters, no interlace
    putChunk(png, "IHDR", header.data(), header.size());
    putChunk(png, "IDAT", compressed.data(), compressedSize);
    putChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace bc
