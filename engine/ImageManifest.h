// The pixel sizes of images that are named by the game but not on disk, so placeholder
// textures keep layouts meaningful without the art. Read from "image-manifest.json" in
// the packaged assets:
//   { "default": [w, h], "images": { "img/ui/lobby/gate.png": [w, h], ... } }
// Sizes are positive whole pixels up to Image::kMaxSide; bad entries are logged and skipped.
// Process-wide and not locked: load and look up on the game thread.
#pragma once

#include <map>
#include <string>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize& other) const { return width == other.width && height == other.height; }
};

class ImageManifest {
public:
    static constexpr const char* kFileName = "image-manifest.json";
    // The size used when neither the manifest nor its "default" names one.
    static constexpr int kFallbackSide = 64;

    // The size named for path, else the manifest's default. A path is matched whole, then
    // by its tails after each "/" (so "assets/hd/img/a.png" finds "img/a.png"), the longest
    // tail first. The manifest is read through the file utilities on first use.
    static PixelSize sizeOf(const std::string& path);
    // Whether the manifest names a size for path (matched as in sizeOf).
    static bool contains(const std::string& path);
    static PixelSize getDefaultSize();

    // Replaces the manifest with the file's (logical or absolute path). A missing file
    // gives an empty manifest silently; unreadable JSON gives an empty one and false (logged).
    static bool loadFromFile(const std::string& path);
    // Replaces the manifest with the JSON text's; false (logged) on malformed text.
    static bool loadFromText(const std::string& text);
    // Forgets the manifest; the next lookup reads kFileName again.
    static void reset();

private:
    static void ensureLoaded();
    static const PixelSize* find(const std::string& path);
};

}  // namespace engine
