/*
 * Maps image files and caller-chosen keys to shared textures. addImage resolves a path to a key,
 * looks that key up, and only on a miss decodes the file or makes a placeholder, which store then
 * files under the key. Lookups accept the path as first given or its resolved form.
 */
#include "engine/textures/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ImageManifest.h"
#include "engine/Log.h"
#include "engine/base/Director.h"
#include "engine/textures/Texture2D.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = [] {
        auto* made = new TextureCache();
        Director::getInstance()->addPurgeHook("TextureCache", [made] { made->removeUnusedTextures(); });
        return made;
    }();
    return cache;
}

// Uses the full path where the file is found, so different spellings that resolve to one file
// share a texture; otherwise the path itself is the key.
std::string TextureCache::keyFor(const std::string& path) const {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    return full.empty() ? path : full;
}

void TextureCache::store(const std::string& key, Texture2D* texture) {
    texture->setPath(key);
    textures_.put(key, texture);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) {
        log("error:TextureCache::addImage, empty path");
        return nullptr;
    }
    const std::string key = keyFor(path);
    if (Texture2D* cached = getTextureForKey(key)) return cached;

    Texture2D* texture = nullptr;
    // For a relative path, a key that differs from it means the file was found. An absolute path
    // may resolve to itself, so its existence is asked for directly.
    const bool onDisk = FileUtils::isAbsolutePath(path) ? FileUtils::getInstance()->isFileExist(path) : key != path;
    if (onDisk) {
        Image image;
        if (image.initWithImageFile(path)) {
            texture = Texture2D::createWithImage(image);
        } else {
            log("error:TextureCache::addImage, cannot decode, using a placeholder, path=%s", path.c_str());
        }
    }
    // Reached for a missing file and for a failed decode alike, so past the empty-path check the
    // caller gets a texture.
    if (!texture) {
        const PixelSize size = ImageManifest::sizeOf(path);
        texture = Texture2D::createPlaceholder(size.width, size.height);
    }
    // Placeholders are cached too, so repeated requests under the same key share one.
    store(key, texture);
    return texture;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    if (key.empty()) {
        log("error:TextureCache::addImage, empty key");
        return nullptr;
    }
    Texture2D* texture = Texture2D::createWithImage(image);
    if (!texture) return nullptr;
    store(key, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    Texture2D* texture = textures_.get(key);
    // The key is tried as given first, which finds caller-chosen keys; only then is it resolved as
    // a path.
    return texture ? texture : textures_.get(keyFor(key));
}

bool TextureCache::isPlaceholder(const std::string& path) {
    Texture2D* texture = addImage(path);
    // An empty path gives no texture and counts as a placeholder.
    return !texture || texture->isPlaceholder();
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (texture) textures_.eraseObject(texture);
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (Texture2D* texture = getTextureForKey(key)) removeTexture(texture);
}

void TextureCache::removeUnusedTextures() { textures_.eraseUnused(); }

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
