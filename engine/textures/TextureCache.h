// The process-wide cache of textures by image file. An image that is not on disk
// gives a placeholder texture of the size the image manifest names for it (or its
// default), so layouts keep their sizes without the art. Game thread only.
#pragma once

#include <cstddef>
#include <string>

#include "engine/textures/RetainedMap.h"
#include "engine/textures/Texture2D.h"

namespace engine {

class Image;

class TextureCache {
public:
    // The one cache; it registers its purge with the director on first use.
    static TextureCache* getInstance();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of an image file (logical path through the file utilities, or
    // absolute), decoded on first use and kept. A file that is missing gives a
    // placeholder; one that cannot be decoded is logged and gives a placeholder too.
    // Null (logged) for an empty path. The cache keeps the reference: retain the
    // texture to keep it past a purge.
    Texture2D* addImage(const std::string& path);
    // A texture of the image's pixels under a key of the caller's, replacing what the
    // key held; null (logged) for an empty image or key.
    Texture2D* addImage(const Image& image, const std::string& key);
    // The texture under a path or key given before, or null.
    Texture2D* getTextureForKey(const std::string& key) const;
    // Whether the texture of a path is a placeholder (loading it when needed).
    bool isPlaceholder(const std::string& path);

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t getTextureCount() const { return textures_.size(); }

private:
    TextureCache() = default;
    std::string keyFor(const std::string& path) const;
    void store(const std::string& key, Texture2D* texture);

    RetainedMap<Texture2D> textures_;
};

}  // namespace engine
