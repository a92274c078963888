// Pictures of a scene for people to look at layouts: the running scene drawn by the
// software renderer (placeholder boxes for art that is not on disk, labels with their
// texts), with the name of every named node that is not a label (nor window-sized)
// written in its top-left corner where it shows, and each placeholder box's art short
// name (no folder nor extension, cut to fit) in one of its corners.
#pragma once

#include <string>

namespace engine {

class Image;

namespace testing {

class SceneShot {
public:
    // Points of the names' text.
    static constexpr float kNameFontSize = 6.0f;

    // Draws the running scene with the names into out (replaced). False (logged) when no
    // scene runs.
    static bool capture(Image& out);
    // Captures and writes a PNG at an absolute path; false when it cannot.
    static bool saveToFile(const std::string& fullPath);
};

}  // namespace testing
}  // namespace engine
