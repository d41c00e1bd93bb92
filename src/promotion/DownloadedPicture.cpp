#include "promotion/DownloadedPicture.h"

#include <fstream>
#include <iterator>

#include "common/Platform.h"
#include "engine/Image.h"
#include "engine/ImageTexture.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Steps.h"

namespace {

// The slot's picture from the file, or false with a log line saying why it stays a placeholder.
bool decodeOnto(bc::Sprite& slot, const std::string& path) {
    // A download that never arrived, or arrived as something other than a picture, is a matter of the
    // network, not a missing asset: say so plainly instead of reporting a miss.
    if (!gameFiles().isFileExist(path)) {
        bc::log("promotion picture not downloaded: %s", path.c_str());
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string problem = bc::pictureSizeProblem(bytes.data(), bytes.size(), kMaxDownloadedPictureSide);
    if (!problem.empty()) {
        bc::log("promotion picture %s: %s", problem.c_str(), path.c_str());
        return false;
    }
    auto image = bc::decodeImageWithin(bytes.data(), bytes.size(), kMaxDownloadedPictureSide);
    auto texture = image ? bc::ImageTexture::create(std::move(*image)) : nullptr;
    if (!texture) {
        bc::log("promotion picture does not decode: %s", path.c_str());
        return false;
    }
    // The placeholder's box is the layout the scene file was drawn for; a downloaded picture of any
    // size fills it rather than spilling over its neighbours.
    const bc::Size box = slot.contentSize();
    slot.setTexture(std::move(texture));
    if (box.width > 0 && box.height > 0) slot.setContentSize(box);
    return true;
}

}  // namespace

void showDownloadedPicture(bc::Sprite* slot, const std::string& path, int order) {
    if (!slot || path.empty()) return;
    // Run on the slot, so a layer closed (or a screen left) before then decodes nothing.
    const double frame = gameDirector().animationInterval();
    bc::runOn(slot, bc::steps().wait(frame * order).then([slot, path] { decodeOnto(*slot, path); }));
}
