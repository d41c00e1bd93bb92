#include "PngEncoder.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>

#include "Workers.h"

namespace bc {
namespace {

// Rows per strip. Strips are compressed side by side, each a run of deflate blocks of its own; the
// split depends on the picture's height only, so the same pixels always give the same file.
constexpr int kStripRows = 128;

void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    putBigEndian(out, uint32_t(size));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    putBigEndian(out, libdeflate_crc32(0, out.data() + start, out.size() - start));
}

bool everyPixelOpaque(const Image& image) {
    const uint8_t* p = image.pixels.data();
    bool opaque = true;
    for (size_t i = 3; i < image.pixels.size(); i += 4) opaque &= p[i] == 255;
    return opaque;
}

// Every row gets the "up" filter (the difference to the row above, the first row against zeros):
// screens are large flat areas and vertical gradients, where it does about as well as choosing a
// filter per row at a fraction of the cost. Opaque pictures leave their alpha out.
void filterRows(const Image& image, int first, int end, size_t channels, std::vector<uint8_t>& rows) {
    const size_t width = size_t(image.width), stride = width * 4, outStride = width * channels;
    rows.resize((outStride + 1) * size_t(end - first));
    uint8_t* out = rows.data();
    for (int y = first; y < end; ++y) {
        const uint8_t* row = image.pixels.data() + stride * size_t(y);
        const uint8_t* above = y > 0 ? row - stride : nullptr;
        *out++ = 2;  // up
        if (channels == 4) {
            if (above)
                for (size_t i = 0; i < stride; ++i) out[i] = uint8_t(row[i] - above[i]);
            else
                std::memcpy(out, row, stride);
        } else {
            for (size_t x = 0; x < width; ++x)
                for (size_t c = 0; c < 3; ++c)
                    out[x * 3 + c] = uint8_t(row[x * 4 + c] - (above ? above[x * 4 + c] : 0));
        }
        out += outStride;
    }
}

struct Strip {
    std::vector<uint8_t> rows, compressed;
    uLong adler = 0;
    bool ok = false;
    z_stream stream{};  // kept and reset: setting one up anew allocates and clears a few hundred KB
    bool streamReady = false;
};

// One strip as raw deflate data: the last one ends the stream, the others end on a byte boundary
// (a sync flush) so that the strips can simply be joined.
void compressStrip(const Image& image, int first, int end, size_t channels, bool last, Strip& strip) {
    filterRows(image, first, end, channels, strip.rows);
    // libdeflate's check sums are vectorised; zlib's take as long as a third of the compression.
    strip.adler = libdeflate_adler32(1, strip.rows.data(), strip.rows.size());
    z_stream& stream = strip.stream;
    strip.ok = false;
    if (!strip.streamReady)
        strip.streamReady = deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    else if (deflateReset(&stream) != Z_OK)
        return;
    if (!strip.streamReady) return;
    strip.compressed.resize(deflateBound(&stream, uLong(strip.rows.size())) + 16);
    stream.next_in = strip.rows.data();
    stream.avail_in = uInt(strip.rows.size());
    stream.next_out = strip.compressed.data();
    stream.avail_out = uInt(strip.compressed.size());
    const int status = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    strip.compressed.resize(stream.total_out);
    strip.ok = last ? status == Z_STREAM_END : status == Z_OK && stream.avail_in == 0;
}

// What encoding keeps between pictures. Never destroyed: the capture writer may still be encoding its
// last files while the process exits.
struct Encoder {
    std::mutex mutex;  // one picture at a time
    std::deque<Strip> strips;  // never moved: a stream's state points back at it
    Workers helpers{3};
};

Encoder& encoder() {
    static Encoder* kept = new Encoder;
    return *kept;
}

}  // namespace

std::vector<uint8_t> encodePng(const Image& image) {
    if (image.empty() || image.pixels.size() != size_t(image.width) * image.height * 4) return {};
    const size_t channels = everyPixelOpaque(image) ? 3 : 4;

    // The working buffers stay with the strips: a fresh few megabytes each time cost more in page faults
    // and clearing than the filtering itself.
    Encoder& kept = encoder();
    std::lock_guard<std::mutex> lock(kept.mutex);
    std::deque<Strip>& strips = kept.strips;
    const int count = (image.height + kStripRows - 1) / kStripRows;
    if (strips.size() < size_t(count)) strips.resize(size_t(count));
    std::vector<std::future<void>> done;
    for (int i = 1; i < count; ++i) {
        auto job = std::make_shared<std::packaged_task<void()>>([&image, &strips = strips, i, count, channels] {
            compressStrip(image, i * kStripRows, std::min(image.height, (i + 1) * kStripRows), channels,
                          i == count - 1, strips[size_t(i)]);
        });
        done.push_back(job->get_future());
        kept.helpers.run([job] { (*job)(); });
    }
    compressStrip(image, 0, std::min(image.height, kStripRows), channels, count == 1, strips[0]);
    for (auto& strip : done) strip.wait();

    // The zlib stream: its header, the strips, and the check sum of all rows.
    std::vector<uint8_t> stream = {0x78, 0x01};
    uLong adler = adler32(0, nullptr, 0);
    for (int i = 0; i < count; ++i) {
        const Strip& strip = strips[size_t(i)];
        if (!strip.ok) return {};
        stream.insert(stream.end(), strip.compressed.begin(), strip.compressed.end());
        adler = adler32_combine(adler, strip.adler, z_off_t(strip.rows.size()));
    }
    putBigEndian(stream, uint32_t(adler));

    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> png(kSignature, kSignature + 8);
    png.reserve(stream.size() + 64);
    std::vector<uint8_t> header;
    putBigEndian(header, uint32_t(image.width));
    putBigEndian(header, uint32_t(image.height));
    // 8 bits, RGB or RGBA, deflate, standard filters, no interlace
    header.insert(header.end(), {8, uint8_t(channels == 4 ? 6 : 2), 0, 0, 0});
    putChunk(png, "IHDR", header.data(), header.size());
    putChunk(png, "IDAT", stream.data(), stream.size());
    putChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace bc
