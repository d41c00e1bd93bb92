#include "engine/TextureCache.h"

#include <condition_variable>
#include <mutex>

#include "DecodePool.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/ImageTexture.h"
#include "engine/Log.h"
#include "engine/Services.h"

namespace bc {

// One picture on its way: decoded on a worker, taken by load() on the main thread.
struct TextureCache::Decoding {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool dropped = false;  // forgotten before a worker took it: not decoded at all
    std::optional<Image> image;
};

TextureCache::TextureCache(PathResolver resolver) : resolver_(std::move(resolver)) {}

TextureCache::~TextureCache() {
    removeAllTextures();
    pool_.reset();  // joins the workers while the cache is still whole
}

TextureCache& TextureCache::of(Director* director) {
    if (!director) {
        static TextureCache fallback;
        return fallback;
    }
    if (TextureCache* cache = director->attached<TextureCache>()) return *cache;
    // The director owns the cache, so both lambdas may hold its address for the cache's whole life.
    auto cache = std::make_shared<TextureCache>([director](const std::string& name) -> std::string {
        Services* services = director->services();
        if (services && services->files) return services->files->fullPathForFilename(name);
        return name;
    });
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

void TextureCache::prefetch(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (file.empty() || textures_.count(file) || decoding_.count(file)) continue;
        const std::string path = resolver_ ? resolver_(file) : file;
        if (path.empty()) continue;  // load() reports the miss
        auto decoding = std::make_shared<Decoding>();
        decoding_[file] = decoding;
        if (!pool_) pool_ = std::make_unique<DecodePool>();
        pool_->run([decoding, path] {
            {
                std::lock_guard lock(decoding->mutex);
                if (decoding->dropped) return;
            }
            std::optional<Image> image = loadImage(path);
            std::lock_guard lock(decoding->mutex);
            decoding->image = std::move(image);
            decoding->finished = true;
            decoding->done.notify_all();
        });
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    for (auto& [file, decoding] : decoding_) {
        std::lock_guard lock(decoding->mutex);
        decoding->dropped = true;
    }
    decoding_.clear();
}

std::shared_ptr<const Texture> TextureCache::load(const std::string& file) {
    if (file.empty()) return nullptr;
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    std::optional<Image> image;
    if (auto it = decoding_.find(file); it != decoding_.end()) {
        std::shared_ptr<Decoding> decoding = it->second;
        decoding_.erase(it);
        std::unique_lock lock(decoding->mutex);
        decoding->done.wait(lock, [&] { return decoding->finished; });
        image = std::move(decoding->image);
    } else {
        const std::string path = resolver_ ? resolver_(file) : file;
        if (!path.empty()) image = loadImage(path);
    }
    std::shared_ptr<const Texture> texture = image ? ImageTexture::create(std::move(*image)) : nullptr;
    if (!texture) {
        if (reportedMissing_.insert(file).second) logMiss(file, "", "picture");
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
