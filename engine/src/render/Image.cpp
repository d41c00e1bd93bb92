#include "engine/Image.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "PngEncoder.h"
#include "SparePixels.h"
#include "Workers.h"

namespace bc {
namespace {

// Flushes a folder's entries to the disk (best effort).
void syncFolder(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Image Image::filled(int width, int height, Rgba colour) {
    Image image;
    image.width = width > 0 ? width : 0;
    image.height = height > 0 ? height : 0;
    image.pixels.resize(size_t(image.width) * image.height * 4);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = colour.r;
        image.pixels[i + 1] = colour.g;
        image.pixels[i + 2] = colour.b;
        image.pixels[i + 3] = colour.a;
    }
    return image;
}

Rgba Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Rgba colour) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

bool savePng(const Image& image, const std::string& path, Durability durability, PixelOrder order) {
    if (path.empty()) return false;
    const std::vector<uint8_t> png = encodePng(image, order);
    if (png.empty()) return false;
    // Write beside the target, flush it to the disk and rename it over the target: a failed write or a
    // crash at any point leaves the previous picture whole, and a reader never sees half a picture.
    // A cached write keeps the rename (no reader sees half a picture) and skips only the disk flushes.
    const bool sync = durability == Durability::Synced;
    const std::string partial = path + ".partial";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0 &&
                         (!sync || ::fsync(::fileno(file)) == 0);
    if (std::fclose(file) != 0 || !written || std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        return false;
    }
    // The rename itself lasts only once the folder's entry is on the disk too.
    if (sync) syncFolder(path);
    return true;
}

std::shared_future<bool> savePngLater(Image image, std::string path, Durability durability, PixelOrder order) {
    static Workers writer(1);
    auto written = std::make_shared<std::promise<bool>>();
    std::shared_future<bool> result = written->get_future().share();
    writer.run([image = std::move(image), path = std::move(path), durability, order, written]() mutable {
        const bool saved = savePng(image, path, durability, order);
        giveBackPixels(std::move(image.pixels));
        written->set_value(saved);
    });
    return result;
}

}  // namespace bc
