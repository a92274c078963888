/*
 * Keeps one process-wide table of image sizes, filled from JSON and searched by path. Lookups go
 * through find or getDefaultSize, and both read the default file first if nothing has been loaded
 * yet. A load begins by resetting the table and marking it loaded, so a failed load leaves an
 * empty table that later lookups accept instead of reading the file again.
 */
#include "engine/ImageManifest.h"

#include <json/json.h>

#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace engine {
namespace {

struct Manifest {
    bool loaded = false;
    PixelSize defaultSize{ImageManifest::kFallbackSide, ImageManifest::kFallbackSide};
    std::map<std::string, PixelSize> sizes;
};

Manifest& state() {
    static Manifest manifest;
    return manifest;
}

// Writes out only on success, so a bad "default" leaves the 64 x 64 fallback in place. [8192, 1]
// passes; [0, 32], [8193, 1] and [1.5, 2] are refused.
bool readSize(const Json::Value& value, PixelSize& out) {
    if (!value.isArray() || value.size() != 2 || !value[0].isInt() || !value[1].isInt()) return false;
    const int width = value[0].asInt();
    const int height = value[1].asInt();
    if (width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide) return false;
    out = PixelSize{width, height};
    return true;
}

}  // namespace

void ImageManifest::reset() { state() = Manifest(); }

void ImageManifest::ensureLoaded() {
    if (!state().loaded) loadFromFile(kFileName);
}

bool ImageManifest::loadFromFile(const std::string& path) {
    reset();
    // Set before the file is looked for, so that a missing file is not searched for again on every
    // lookup.
    state().loaded = true;
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) return true;  // running without art or manifest is normal
    const std::string text = files->getStringFromFile(path);
    if (!loadFromText(text)) {
        log("error:ImageManifest::loadFromFile, unreadable manifest, path=%s", path.c_str());
        return false;
    }
    return true;
}

bool ImageManifest::loadFromText(const std::string& text) {
    reset();
    state().loaded = true;
    Json::CharReaderBuilder builder;
    Json::Value root;
    std::string errors;
    std::istringstream stream(text);
    if (!Json::parseFromStream(builder, stream, &root, &errors) || !root.isObject()) {
        log("error:ImageManifest::loadFromText, malformed JSON, reason=%s", errors.c_str());
        return false;
    }
    Manifest& manifest = state();
    if (root.isMember("default") && !readSize(root["default"], manifest.defaultSize)) {
        log("error:ImageManifest::loadFromText, bad default size");
    }
    // A missing "images" reads as null, which has no member names, so the loop below then adds
    // nothing.
    const Json::Value& images = root["images"];
    if (!images.isNull() && !images.isObject()) {
        log("error:ImageManifest::loadFromText, images is not an object");
        return true;
    }
    for (const std::string& name : images.getMemberNames()) {
        PixelSize size;
        if (!readSize(images[name], size)) {
            log("error:ImageManifest::loadFromText, bad size skipped, image=%s", name.c_str());
            continue;
        }
        manifest.sizes[name] = size;
    }
    return true;
}

// The pointer leads into the map, so it holds only until the next load or reset; sizeOf copies the
// value at once.
const PixelSize* ImageManifest::find(const std::string& path) {
    ensureLoaded();
    const std::map<std::string, PixelSize>& sizes = state().sizes;
    auto it = sizes.find(path);
    if (it != sizes.end()) return &it->second;
    // For "assets/hd/a.png" this tries "hd/a.png" and then "a.png", so a bare file name in the
    // manifest matches in any folder.
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        it = sizes.find(path.substr(slash + 1));
        if (it != sizes.end()) return &it->second;
    }
    return nullptr;
}

PixelSize ImageManifest::sizeOf(const std::string& path) {
    const PixelSize* size = find(path);
    return size != nullptr ? *size : getDefaultSize();
}

bool ImageManifest::contains(const std::string& path) { return find(path) != nullptr; }

PixelSize ImageManifest::getDefaultSize() {
    ensureLoaded();
    return state().defaultSize;
}

}  // namespace engine
