// The capture encoder. Sections: bit output; the match search; strips; the file.
//
// Screens are large flat areas, vertical and horizontal gradients and pictures with soft edges. After
// the "up" filter (each byte less the byte above it) flat areas and horizontal gradients become runs of
// zeros, vertical gradients a repeated pixel, and what repeats from row to row repeats in the filtered
// rows too. So the search looks at two places only: the pixel before (a distance of one pixel) and the
// same place in the row above (a distance of one row), and writes what it finds with deflate's fixed
// Huffman codes. That is several times faster than a general compressor's fastest level on these
// frames, for files somewhat larger.
#include "PngEncoder.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>

#include "PictureFacts.h"
#include "PixelLoop.h"
#include "Workers.h"

namespace bc {
namespace {

// Rows per strip. Strips are compressed side by side, each a deflate block of its own; the split
// depends on the picture's height only, so the same pixels always give the same file.
constexpr int kStripRows = 128;
constexpr size_t kMaxMatch = 258;
constexpr size_t kMaxDistance = 32768;

// --- bit output ---

// Deflate's fixed code of a literal or length symbol, bit-reversed as it is sent (codes go out with
// their first bit lowest).
struct Code {
    uint32_t bits = 0;
    uint32_t length = 0;
};

uint32_t reversed(uint32_t code, uint32_t length) {
    uint32_t out = 0;
    for (uint32_t i = 0; i < length; ++i) out |= ((code >> i) & 1u) << (length - 1 - i);
    return out;
}

Code fixedSymbol(uint32_t symbol) {
    if (symbol < 144) return {reversed(0x30 + symbol, 8), 8};
    if (symbol < 256) return {reversed(0x190 + symbol - 144, 9), 9};
    if (symbol < 280) return {reversed(symbol - 256, 7), 7};
    return {reversed(0xc0 + symbol - 280, 8), 8};
}

// Base and extra bits of every length code (257..285), and of every distance code.
constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistanceBase[30] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                        33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                        1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

struct FixedCodes {
    std::array<Code, 256> literal;
    std::array<Code, kMaxMatch + 1> length;  // symbol and extra bits together, by match length
    Code endOfBlock;
    FixedCodes() {
        for (uint32_t i = 0; i < 256; ++i) literal[i] = fixedSymbol(i);
        endOfBlock = fixedSymbol(256);
        for (uint32_t n = 3; n <= kMaxMatch; ++n) {
            int s = 28;
            while (kLengthBase[s] > n) --s;
            const Code symbol = fixedSymbol(257 + uint32_t(s));
            length[n] = {symbol.bits | (n - kLengthBase[s]) << symbol.length, symbol.length + kLengthExtra[s]};
        }
    }
};

const FixedCodes& fixedCodes() {
    static const FixedCodes codes;
    return codes;
}

// The code of a distance (1..32768): its five-bit symbol followed by its extra bits.
Code distanceCode(uint32_t distance) {
    int s = 29;
    while (kDistanceBase[s] > distance) --s;
    return {reversed(uint32_t(s), 5) | (distance - kDistanceBase[s]) << 5, 5u + kDistanceExtra[s]};
}

// Bits go into a 64-bit word, lowest first, and out four bytes at a time. The caller keeps room.
class BitWriter {
  public:
    explicit BitWriter(uint8_t* out) : out_(out) {}
    void put(uint32_t bits, uint32_t count) {  // count <= 32
        word_ |= uint64_t(bits) << used_;
        used_ += count;
        if (used_ >= 32) {
            const uint32_t low = uint32_t(word_);
            std::memcpy(out_, &low, 4);
            out_ += 4;
            word_ >>= 32;
            used_ -= 32;
        }
    }
    void put(Code code) { put(code.bits, code.length); }
    /// Writes the bits still held, the last byte filled up with zeros; returns the end.
    uint8_t* finish() {
        while (used_ > 0) {
            *out_++ = uint8_t(word_);
            word_ >>= 8;
            used_ = used_ > 8 ? used_ - 8 : 0;
        }
        return out_;
    }

  private:
    uint8_t* out_;
    uint64_t word_ = 0;
    uint32_t used_ = 0;
};

// --- the match search ---

// How many bytes from `a` equal those from `b`, up to `limit`. Reads up to 7 bytes past `limit`.
inline size_t matchLength(const uint8_t* a, const uint8_t* b, size_t limit) {
    size_t n = 0;
    while (n < limit) {
        uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (const uint64_t diff = x ^ y) return std::min(limit, n + size_t(__builtin_ctzll(diff)) / 8);
        n += 8;
    }
    return limit;
}

// Slack after the filtered rows, so that matchLength may read whole words at the end.
constexpr size_t kSlack = 8;

// The filtered rows `data[0, size)` as one fixed-Huffman deflate block, the final one of the stream
// when `last`. A strip that is not the last ends with an empty stored block (a sync flush), which
// brings it to a whole byte so that strips can simply be joined. `out` must hold
// compressedBound(size) bytes; returns the end of what was written.
// Matches reach back one pixel or one row, never before `data`: a strip does not see its neighbours.
uint8_t* deflateRows(const uint8_t* data, size_t size, size_t pixelBytes, size_t rowBytes, bool last, uint8_t* out) {
    const FixedCodes& codes = fixedCodes();
    const bool rowsInReach = rowBytes <= kMaxDistance;
    const Code nearCode = distanceCode(uint32_t(pixelBytes));
    const Code farCode = rowsInReach ? distanceCode(uint32_t(rowBytes)) : Code{};
    BitWriter bits(out);
    bits.put(last ? 1u : 0u, 1);  // BFINAL
    bits.put(1, 2);               // BTYPE 01: fixed codes
    size_t i = 0;
    while (i < size) {
        const size_t limit = std::min(kMaxMatch, size - i);
        size_t length = 0;
        Code distance;
        if (i >= pixelBytes) {
            length = matchLength(data + i, data + i - pixelBytes, limit);
            distance = nearCode;
        }
        // A row's distance takes more bits: it has to win by more than a byte.
        if (length < limit && rowsInReach && i >= rowBytes) {
            const size_t up = matchLength(data + i, data + i - rowBytes, limit);
            if (up > length + 1 && up >= 4) {
                length = up;
                distance = farCode;
            }
        }
        if (length >= 3) {
            const Code& l = codes.length[length];
            bits.put(l.bits | distance.bits << l.length, l.length + distance.length);
            i += length;
        } else {
            bits.put(codes.literal[data[i]]);
            ++i;
        }
    }
    bits.put(codes.endOfBlock);
    if (last) return bits.finish();
    bits.put(0, 3);  // BFINAL 0, BTYPE 00: stored; its LEN and NLEN start on the next byte
    uint8_t* end = bits.finish();
    const uint8_t emptyStored[4] = {0x00, 0x00, 0xff, 0xff};
    std::memcpy(end, emptyStored, 4);
    return end + 4;
}

// Room for deflateRows: at most nine bits a byte, the block's header and end, and the flush.
size_t compressedBound(size_t size) {
    return size + size / 8 + 16;
}

// --- strips ---

// Every row gets the "up" filter (the difference to the row above, the first row against zeros):
// on screens it does about as well as choosing a filter per row at a fraction of the cost. Opaque
// pictures leave their alpha out; pixels stored blue first are turned to PNG's order on the way.
template <size_t Channels, bool SwapRedBlue>
BC_PIXEL_LOOP void filterRow(const uint8_t* __restrict row, const uint8_t* __restrict above, size_t width,
                             uint8_t* __restrict out) {
    constexpr size_t r = SwapRedBlue ? 2 : 0, b = SwapRedBlue ? 0 : 2;
    if (above) {
        for (size_t x = 0; x < width; ++x, row += 4, above += 4, out += Channels) {
            out[0] = uint8_t(row[r] - above[r]);
            out[1] = uint8_t(row[1] - above[1]);
            out[2] = uint8_t(row[b] - above[b]);
            if constexpr (Channels == 4) out[3] = uint8_t(row[3] - above[3]);
        }
    } else {
        for (size_t x = 0; x < width; ++x, row += 4, out += Channels) {
            out[0] = row[r];
            out[1] = row[1];
            out[2] = row[b];
            if constexpr (Channels == 4) out[3] = row[3];
        }
    }
}

using RowFilter = void (*)(const uint8_t*, const uint8_t*, size_t, uint8_t*);

RowFilter rowFilter(size_t channels, PixelOrder order) {
    const bool swap = order == PixelOrder::Bgra;
    if (channels == 4) return swap ? filterRow<4, true> : filterRow<4, false>;
    return swap ? filterRow<3, true> : filterRow<3, false>;
}

struct Strip {
    std::vector<uint8_t> rows, compressed;  // kept at their largest: growing them again costs page faults
    size_t rowsSize = 0, compressedSize = 0;
    uint32_t adler = 0;
};

void compressStrip(const Image& image, int first, int end, size_t channels, PixelOrder order, bool last,
                   Strip& strip) {
    const size_t width = size_t(image.width), stride = width * 4, rowBytes = width * channels + 1;
    strip.rowsSize = rowBytes * size_t(end - first);
    if (strip.rows.size() < strip.rowsSize + kSlack) strip.rows.resize(strip.rowsSize + kSlack);
    const RowFilter filter = rowFilter(channels, order);
    uint8_t* out = strip.rows.data();
    for (int y = first; y < end; ++y, out += rowBytes) {
        const uint8_t* row = image.pixels.data() + stride * size_t(y);
        out[0] = 2;  // up
        filter(row, y > 0 ? row - stride : nullptr, width, out + 1);
    }
    // libdeflate's check sum is vectorised; zlib's would take a good part of the time.
    strip.adler = libdeflate_adler32(1, strip.rows.data(), strip.rowsSize);
    if (strip.compressed.size() < compressedBound(strip.rowsSize))
        strip.compressed.resize(compressedBound(strip.rowsSize));
    const uint8_t* written =
        deflateRows(strip.rows.data(), strip.rowsSize, channels, rowBytes, last, strip.compressed.data());
    strip.compressedSize = size_t(written - strip.compressed.data());
}

// What encoding keeps between pictures. Never destroyed: the capture writer may still be encoding its
// last files while the process exits.
struct Encoder {
    std::mutex mutex;  // one picture at a time
    std::deque<Strip> strips;
    Workers helpers{3};
};

Encoder& encoder() {
    static Encoder* kept = new Encoder;
    return *kept;
}

// --- the file ---

void putBigEndian(uint8_t* out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[i] = uint8_t(value >> (24 - 8 * i));
}

// Opens a chunk: room for its length and type, which closeChunk fills in once its data follows.
size_t openChunk(std::vector<uint8_t>& png) {
    const size_t start = png.size();
    png.resize(start + 8);
    return start;
}

void closeChunk(std::vector<uint8_t>& png, size_t start, const char type[4]) {
    putBigEndian(png.data() + start, uint32_t(png.size() - start - 8));
    std::memcpy(png.data() + start + 4, type, 4);
    uint8_t crc[4];
    putBigEndian(crc, uint32_t(libdeflate_crc32(0, png.data() + start + 4, png.size() - start - 4)));
    png.insert(png.end(), crc, crc + 4);
}

}  // namespace

std::vector<uint8_t> encodePng(const Image& image, PixelOrder order) {
    if (image.empty() || image.pixels.size() != size_t(image.width) * image.height * 4) return {};
    const size_t channels = classifyPicture(image).opaque ? 3 : 4;

    Encoder& kept = encoder();
    std::lock_guard<std::mutex> lock(kept.mutex);
    std::deque<Strip>& strips = kept.strips;
    const int count = (image.height + kStripRows - 1) / kStripRows;
    if (strips.size() < size_t(count)) strips.resize(size_t(count));
    std::vector<std::future<void>> done;
    for (int i = 1; i < count; ++i) {
        auto job = std::make_shared<std::packaged_task<void()>>([&image, &strips, i, count, channels, order] {
            compressStrip(image, i * kStripRows, std::min(image.height, (i + 1) * kStripRows), channels, order,
                          i == count - 1, strips[size_t(i)]);
        });
        done.push_back(job->get_future());
        kept.helpers.run([job] { (*job)(); });
    }
    compressStrip(image, 0, std::min(image.height, kStripRows), channels, order, count == 1, strips[0]);
    for (auto& strip : done) strip.wait();

    size_t compressed = 0;
    for (int i = 0; i < count; ++i) compressed += strips[size_t(i)].compressedSize;
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> png(kSignature, kSignature + 8);
    png.reserve(8 + 25 + 12 + 6 + compressed + 12);

    size_t chunk = openChunk(png);
    uint8_t header[13];
    putBigEndian(header, uint32_t(image.width));
    putBigEndian(header + 4, uint32_t(image.height));
    // 8 bits, RGB or RGBA, deflate, standard filters, no interlace
    const uint8_t format[5] = {8, uint8_t(channels == 4 ? 6 : 2), 0, 0, 0};
    std::memcpy(header + 8, format, 5);
    png.insert(png.end(), header, header + 13);
    closeChunk(png, chunk, "IHDR");

    // The zlib stream: its header (deflate, a 32K window, fastest), the strips, the check sum of all rows.
    chunk = openChunk(png);
    png.push_back(0x78);
    png.push_back(0x01);
    uLong adler = adler32(0, nullptr, 0);
    for (int i = 0; i < count; ++i) {
        const Strip& strip = strips[size_t(i)];
        png.insert(png.end(), strip.compressed.begin(), strip.compressed.begin() + ptrdiff_t(strip.compressedSize));
        adler = adler32_combine(adler, strip.adler, z_off_t(strip.rowsSize));
    }
    uint8_t check[4];
    putBigEndian(check, uint32_t(adler));
    png.insert(png.end(), check, check + 4);
    closeChunk(png, chunk, "IDAT");

    closeChunk(png, openChunk(png), "IEND");
    return png;
}

}  // namespace bc
