// An off-screen picture that nodes are drawn into with the software renderer
// (snapshots of a node or of the running scene), readable as an image, savable as
// PNG or JPEG, and shown like a sprite when added to the scene. Its pixels are its
// size in points times the content scale factor at creation; it starts transparent.
//
//   rt->beginWithClear(0, 0, 0, 0); rt->drawNode(node); rt->end(); rt->saveToFile(path);
#pragma once

#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/nodes/Node.h"

namespace engine {

class Renderer;
class SoftwareRenderer;
class Texture2D;

class RenderTexture : public Node {
public:
    // A transparent picture of width x height points, autoreleased; null (logged)
    // when a side is below 1 or the picture would be too large.
    static RenderTexture* create(int width, int height);

    // Starts drawing into the picture (what it holds stays). False (logged) when
    // already drawing.
    bool begin();
    // begin(), then every pixel set to the colour (channels 0 .. 1).
    bool beginWithClear(float r, float g, float b, float a);
    // Sets every pixel while drawing; ignored otherwise.
    void clear(float r, float g, float b, float a);
    // Draws the node and its children while drawing, as if the picture were the
    // node's parent: its position places it from the picture's bottom-left corner.
    // Ignored (logged) when not drawing or for null.
    void drawNode(Node* node);
    // The renderer while drawing (for visit calls of the caller's), else null.
    Renderer* getRenderer() const;
    // Ends drawing; the texture shows what was drawn.
    void end();
    bool isDrawing() const { return static_cast<bool>(renderer_); }

    // The pixels as last ended (rows top down).
    const Image& getImage() const { return pixels_; }
    // Copies the pixels into out; false for an empty picture.
    bool newImage(Image& out) const;
    // Writes the pixels to an absolute path as PNG or JPEG (by extension); false
    // (logged) on failure.
    bool saveToFile(const std::string& fullPath, int jpegQuality = Image::kDefaultJpegQuality) const;
    Texture2D* getTexture() const { return texture_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    std::string getDescription() const override;

protected:
    RenderTexture() = default;
    ~RenderTexture() override;

private:
    Image pixels_;
    Texture2D* texture_ = nullptr;  // held
    std::unique_ptr<SoftwareRenderer> renderer_;
};

}  // namespace engine
