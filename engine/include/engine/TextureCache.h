// Pictures loaded by file name, decoded once and shared by every sprite that shows them.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Texture.h"

namespace bc {

class Director;
class DecodedPictures;

/// Loads pictures through the resource search paths and keeps them until removeAllTextures().
class TextureCache {
  public:
    /// `resolver` turns a picture name into a full path ("" when missing); unset uses names as paths.
    explicit TextureCache(PathResolver resolver = {});

    /// The cache of `director`: made on first use, resolving through the director's file service, and
    /// installed as the director's texture-cache clearer. Without a director, one shared fallback cache.
    static TextureCache& of(Director* director);
    /// The cache of Director::current().
    static TextureCache& current();

    /// Replaces how picture names become paths.
    void setResolver(PathResolver resolver) { resolver_ = std::move(resolver); }
    /// The texture of picture `file`, decoded on first use. Null when the file is missing or unreadable
    /// (logged as a miss once per name); a later call tries again, so a file that appears is found.
    std::shared_ptr<const Texture> load(const std::string& file);
    /// The cached texture of `file` without loading; null when not cached.
    std::shared_ptr<const Texture> cached(const std::string& file) const;
    /// Forgets every texture; sprites keep showing what they hold, new loads read the files again (and
    /// reuse the pixels decoded before from a file that has not changed since).
    void removeAllTextures() { textures_.clear(); }
    /// Textures currently cached.
    size_t size() const { return textures_.size(); }
    /// The names of the cached pictures, in no particular order.
    std::vector<std::string> names() const;

  private:
    PathResolver resolver_;
    std::unordered_map<std::string, std::shared_ptr<const Texture>> textures_;
    std::set<std::string> reportedMissing_;
    std::shared_ptr<DecodedPictures> decoded_;  // outlives removeAllTextures()
};

}  // namespace bc
