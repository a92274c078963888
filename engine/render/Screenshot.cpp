/*
 * Sizes an opaque black image to the window in pixels, wraps it in a software renderer and has the
 * director draw into it. Saving goes through capture, and capture through blank, so with no
 * running scene each of them stops before a renderer is made or a file written.
 */
#include "engine/render/Screenshot.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/base/Director.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

bool Screenshot::blank(Image& out) {
    Director* director = Director::getInstance();
    if (!director->getRunningScene()) {
        log("error:Screenshot::capture, no running scene");
        return false;
    }
    const Size pixels = director->getWinSizeInPixels();
    // Rounds up so that a fractional size keeps its last partial pixel: 100.5 wide becomes 101.
    if (!out.initWithColor(static_cast<int>(std::ceil(pixels.width)), static_cast<int>(std::ceil(pixels.height)), 0, 0,
                           0, 255)) {
        log("error:Screenshot::capture, bad window size, width=%g, height=%g", pixels.width, pixels.height);
        return false;
    }
    return true;
}

bool Screenshot::capture(Image& out) {
    if (!blank(out)) return false;
    Director* director = Director::getInstance();
    SoftwareRenderer renderer(out, director->getContentScaleFactor());
    director->drawScene(renderer);
    return true;
}

bool Screenshot::saveToFile(const std::string& fullPath, int jpegQuality) {
    Image image;
    if (!capture(image)) return false;
    return image.saveToFile(fullPath, jpegQuality);
}

}  // namespace engine
