/*
 * Draws a string as a row of equal cells cut from one texture. Initialisation loads the texture
 * through the shared cache and keeps a reference to it; the text can then change freely, since
 * each draw works out the cells from the bytes of the string. The content size depends on the text
 * length and cell size, so both paths that set the text finish with resize().
 */
#include "engine/nodes/LabelAtlas.h"

#include "engine/Log.h"
#include "engine/base/Renderer.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                               int startCharMap) {
    auto* label = new LabelAtlas();
    if (!label->initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

LabelAtlas* LabelAtlas::create() {
    auto* label = new LabelAtlas();
    label->init();
    label->autorelease();
    return label;
}

LabelAtlas::~LabelAtlas() {
    if (texture_) texture_->release();
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                                int startCharMap) {
    if (itemWidth < 1 || itemHeight < 1) {
        log("error:LabelAtlas::initWithString, cell side below 1, width=%d, height=%d", itemWidth, itemHeight);
        return false;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
    // Both steps come before any member is assigned, so a failed call on a label in use leaves its
    // text, atlas and cells as they were.
    if (!texture || !init()) return false;
    // Retained before the old texture is released, because both may be the same object and the
    // release could otherwise drop its last reference.
    texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startCharMap;
    text_ = text;
    resize();
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    resize();
}

void LabelAtlas::resize() {
    setContentSize(
        Size(static_cast<float>(text_.size()) * static_cast<float>(itemWidth_), static_cast<float>(itemHeight_)));
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_ || text_.empty()) return;
    const float ppp = texture_->getPixelsPerPoint();
    const float cellW = static_cast<float>(itemWidth_) * ppp;
    const float cellH = static_cast<float>(itemHeight_) * ppp;
    // Cell sides are in image pixels here: a 16-point cell at 2 pixels per point is 32 pixels
    // wide, so an image 512 pixels wide has 16 columns. A part of a cell at the right or bottom
    // edge is not counted.
    const int columns = static_cast<int>(static_cast<float>(texture_->getPixelsWide()) / cellW);
    const int rows = static_cast<int>(static_cast<float>(texture_->getPixelsHigh()) / cellH);
    const bool placeholder = texture_->isPlaceholder();
    // Ends the draw before the modulo and division by columns below can meet a zero. A placeholder
    // uses no source cells, so its image size does not matter.
    if (!placeholder && (columns < 1 || rows < 1)) return;
    ImageQuad quad;
    quad.image = texture_->getImage();
    quad.nodeToWorld = nodeToWorld;
    quad.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    for (size_t i = 0; i < text_.size(); ++i) {
        // The cast keeps bytes above 127 positive where char is signed. With a first character of
        // 48, '7' (55) gives index 7; in a grid of 5 columns that is column 2, row 1.
        const int index = static_cast<unsigned char>(text_[i]) - startChar_;
        if (!placeholder) {
            // Only the drawing is skipped; i still advances, so the following characters keep
            // their places.
            if (index < 0 || index >= columns * rows) continue;
            const int column = index % columns;
            const int row = index / columns;
            quad.source = Rect(static_cast<float>(column) * cellW, static_cast<float>(row) * cellH, cellW, cellH);
        } else if (renderer.wantsArtNames()) {
            quad.art.assign(1, text_[i]);  // a box per character: what it stands for is the character
        }
        quad.dest = Rect(static_cast<float>(i) * static_cast<float>(itemWidth_), 0.0f, static_cast<float>(itemWidth_),
                         static_cast<float>(itemHeight_));
        renderer.drawImage(quad);
    }
}

std::string LabelAtlas::getDescription() const {
    return "text=\"" + text_ + "\" atlas=" + (texture_ ? texture_->getPath() : std::string("none"));
}

}  // namespace engine
