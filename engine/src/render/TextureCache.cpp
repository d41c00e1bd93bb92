#include "engine/TextureCache.h"

#include "DecodedPictures.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/ImageTexture.h"
#include "engine/Log.h"
#include "engine/Services.h"

namespace bc {
namespace {

// Enough for the pictures of the busiest screens, so going back to the selection decodes nothing.
constexpr size_t kKeptPixelBytes = size_t(32) << 20;

}  // namespace

TextureCache::TextureCache(PathResolver resolver)
    : resolver_(std::move(resolver)), decoded_(std::make_shared<DecodedPictures>(kKeptPixelBytes)) {}

TextureCache& TextureCache::of(Director* director) {
    if (!director) {
        static TextureCache fallback;
        return fallback;
    }
    if (TextureCache* cache = director->attached<TextureCache>()) return *cache;
    // The director owns the cache, so both lambdas may hold its address for the cache's whole life.
    auto cache = std::make_shared<TextureCache>([director](const std::string& name) -> std::string {
        // Looked up on each call, so services set after the cache was made are still used; without
        // a file service the name itself is the path.
        Services* services = director->services();
        if (services && services->files) return services->files->fullPathForFilename(name);
        return name;
    });
    // Held weakly so that the clearer neither keeps the cache alive nor touches it once it is
    // gone.
    std::weak_ptr<TextureCache> weak = cache;
    director->setTextureCacheClearer([weak] {
        if (auto c = weak.lock()) c->removeAllTextures();
    });
    director->attach(cache);
    return *cache;
}

TextureCache& TextureCache::current() {
    return of(Director::current());
}

std::shared_ptr<const Texture> TextureCache::load(const std::string& file) {
    if (file.empty()) return nullptr;
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    const std::string path = resolver_ ? resolver_(file) : file;
    std::string refusal;
    std::shared_ptr<const Texture> texture =
        path.empty() ? nullptr : ImageTexture::create(decoded_->load(path, &refusal));
    if (!texture) {
        // One line a file, saying why when the file is there but refused for its size.
        if (reportedMissing_.insert(file).second) logMiss(file, refusal, "picture");
        return nullptr;
    }
    textures_[file] = texture;
    return texture;
}

std::shared_ptr<const Texture> TextureCache::cached(const std::string& file) const {
    auto it = textures_.find(file);
    return it == textures_.end() ? nullptr : it->second;
}

std::vector<std::string> TextureCache::names() const {
    std::vector<std::string> out;
    for (const auto& entry : textures_) out.push_back(entry.first);
    return out;
}

}  // namespace bc
