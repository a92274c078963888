// Pictures of what the player would see: the running scene (the transition while one
// runs) drawn with the software renderer over opaque black, at the window's design
// size times the content scale factor.
#pragma once

#include <string>

#include "engine/Image.h"

namespace engine {

class Screenshot {
public:
    // Draws the running scene into out (replaced). False (logged) when no scene runs.
    static bool capture(Image& out);
    // Makes out the opaque black picture the running scene is drawn into (the window
    // in pixels). False (logged) when no scene runs.
    static bool blank(Image& out);
    // Captures and writes to an absolute path as PNG (".png") or JPEG (".jpg",
    // ".jpeg"). False (logged) when no scene runs or the file cannot be written.
    static bool saveToFile(const std::string& fullPath, int jpegQuality = Image::kDefaultJpegQuality);
};

}  // namespace engine
