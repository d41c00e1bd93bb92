#include "promotion/DownloadedPicture.h"

#include "common/Platform.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

bool showDownloadedPicture(bc::Sprite* slot, const std::string& path) {
    if (!slot || path.empty()) return false;
    // A download that never arrived, or arrived as something other than a picture, is a matter of the
    // network, not a missing asset: say so plainly instead of letting the texture cache report a miss.
    if (!gameFiles().isFileExist(path)) {
        bc::log("promotion picture not downloaded: %s", path.c_str());
        return false;
    }
    bc::TextureCache& cache = bc::TextureCache::current();
    if (!cache.cached(path) && !bc::loadImage(path)) {
        bc::log("promotion picture does not decode: %s", path.c_str());
        return false;
    }
    auto texture = cache.load(path);
    if (!texture) return false;
    // The placeholder's box is the layout the scene file was drawn for; a downloaded picture of any
    // size fills it rather than spilling over its neighbours.
    const bc::Size box = slot->contentSize();
    slot->setTexture(std::move(texture));
    if (box.width > 0 && box.height > 0) slot->setContentSize(box);
    return true;
}
