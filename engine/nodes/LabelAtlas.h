// A text label drawn from a character atlas: an image of equal cells holding
// consecutive characters, left to right and then row by row, starting with a given
// character. Cell sizes are in points (the image's pixels per point convert them), so
// the content size is (characters x cell width, cell height). Characters before the
// first or beyond the atlas leave their cell empty. An atlas image that is not on disk
// draws a placeholder box per character. Anchor (0, 0).
#pragma once

#include <string>

#include "engine/nodes/Node.h"

namespace engine {

class Texture2D;

class LabelAtlas : public Node {
public:
    // The text drawn from the atlas image (cell width and height in points, the
    // character of the first cell). Null (logged) for an empty path or a cell side
    // below 1. Autoreleased.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                              int startCharMap);
    // An empty label without an atlas (set one with initWithString).
    static LabelAtlas* create();
    // Sets text, atlas and cells; false (logged) as for create.
    bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                        int startCharMap);

    // The text, one cell per byte.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    int getStartCharMap() const { return startChar_; }
    Texture2D* getTexture() const { return texture_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    std::string getDescription() const override;

protected:
    LabelAtlas() = default;
    ~LabelAtlas() override;

private:
    void resize();

    std::string text_;
    Texture2D* texture_ = nullptr;  // held
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    int startChar_ = 0;
};

}  // namespace engine
