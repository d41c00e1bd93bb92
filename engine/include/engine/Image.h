// Decoded pictures in memory, and reading and writing them as files.
#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace bc {

/// One 8-bit RGBA pixel, straight (not premultiplied) alpha.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;  ///< 0..255 each
    /// Equal when all four components match.
    constexpr bool operator==(const Rgba&) const = default;
};

/// A picture in memory: RGBA bytes, rows from the top of the picture down.
struct Image {
    int width = 0;                ///< columns
    int height = 0;               ///< rows
    std::vector<uint8_t> pixels;  ///< width * height * 4 bytes

    /// A picture of the given size filled with one colour.
    static Image filled(int width, int height, Rgba colour);
    /// True when the picture has no pixels.
    bool empty() const { return width <= 0 || height <= 0; }
    /// Pixel at column x, row y (row 0 is the top); out-of-range reads give transparent black.
    Rgba at(int x, int y) const;
    /// Sets the pixel at column x, row y; out-of-range writes are ignored.
    void set(int x, int y, Rgba colour);
};

/// The widest and highest any picture is decoded: a file whose header states more is refused before
/// its pixels are made (4096 x 4096 RGBA is 64 MiB; the game's largest picture is 960 x 640).
inline constexpr uint32_t kMaxPictureSide = 4096;

/// Decodes a PNG or JPEG file. None when the file is missing, not a picture, or larger than
/// kMaxPictureSide a side.
std::optional<Image> loadImage(const std::string& path);

/// Decodes a PNG or JPEG held in memory. None when the bytes are not a picture or its header states
/// more than kMaxPictureSide a side (decodeImageWithin with that bound).
std::optional<Image> decodeImage(const void* data, size_t size);

/// What a picture file's header says, read without decoding it.
struct PictureHeader {
    enum class Format { Png, Jpeg };
    Format format;
    uint32_t width = 0, height = 0;  ///< pixels, as the header states them
};

/// The format and size of a PNG or JPEG held in memory, from its header alone. None for anything else.
std::optional<PictureHeader> readPictureHeader(const void* data, size_t size);

/// Decodes a PNG or JPEG held in memory only when its header says it is at most `maxSide` pixels wide
/// and high, with the decoder its header names. None when it is larger, not a PNG or JPEG, does not
/// decode, or the memory for its pixels cannot be had.
std::optional<Image> decodeImageWithin(const void* data, size_t size, uint32_t maxSide);

/// Why the picture held in memory would be refused for its size ("too large (20000 x 20000 pixels, at
/// most 4096 a side)"), from its header alone; "" when it is within `maxSide` or has no PNG or JPEG header.
std::string pictureSizeProblem(const void* data, size_t size, uint32_t maxSide = kMaxPictureSide);

/// How far a written file must have reached before the write counts as done.
enum class Durability {
    Synced,  ///< on the disk: survives a crash or a power cut (what the player keeps)
    Cached,  ///< handed to the system: survives the process, not a power cut (test and tool outputs)
};

/// The order of a pixel's four bytes in memory.
enum class PixelOrder {
    Rgba,  ///< as Image holds them
    Bgra,  ///< red and blue swapped: how an ARGB frame lies in a little-endian machine's memory
};

/// Writes `image` (its bytes in `order`) as a PNG file. The file appears whole or not at all; false on
/// failure.
bool savePng(const Image& image, const std::string& path, Durability durability = Durability::Synced,
             PixelOrder order = PixelOrder::Rgba);

/// Queues `image` to be written as a PNG file by a worker thread that writes files one after the
/// other, in the order asked; the future tells whether the file was written. Every write queued
/// before the process exits is finished.
std::shared_future<bool> savePngLater(Image image, std::string path, Durability durability = Durability::Synced,
                                      PixelOrder order = PixelOrder::Rgba);

}  // namespace bc
