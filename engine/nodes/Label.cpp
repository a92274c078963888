/*
 * Keeps a text and its formatting next to a layout computed from them, and draws that layout.
 * Setters that influence the layout store their value and recompute it at once, together with the
 * content size, so size queries are current and drawing does no layout work.
 */
#include "engine/nodes/Label.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Renderer.h"

namespace engine {

// Starts with the layout of an empty text; init() sets the anchor but no size, which comes from
// the factory's relayout() call.
Label::Label() : layout_("", kDefaultFontSize) {}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label();
    if (!label->init()) {
        label->release();
        return nullptr;
    }
    label->text_ = text;
    label->font_ = font;
    label->fontSize_ = std::max(0.0f, fontSize);
    label->dimensions_ = dimensions;
    label->hAlignment_ = hAlignment;
    label->vAlignment_ = vAlignment;
    label->relayout();
    label->autorelease();
    return label;
}

Label* Label::create() { return createWithSystemFont("", "Helvetica", kDefaultFontSize); }

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

void Label::relayout() {
    // Reads the stored fields, so they must be set before the call. The content size is taken from
    // the finished layout, not from dimensions_.
    layout_ = TextLayout(text_, fontSize_, dimensions_.width, dimensions_.height, hAlignment_, vAlignment_);
    setContentSize(Size(layout_.getWidth(), layout_.getHeight()));
}

void Label::setString(const std::string& text) {
    // Setting an unchanged text on every frame costs one comparison and no layout.
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setSystemFontSize(float fontSize) {
    fontSize_ = std::max(0.0f, fontSize);
    relayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(std::max(0.0f, width), std::max(0.0f, height));
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    hAlignment_ = alignment;
    relayout();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    vAlignment_ = alignment;
    relayout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    // Both values are stored before a single relayout; the two separate setters would lay the text
    // out twice.
    hAlignment_ = h;
    vAlignment_ = v;
    relayout();
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (layout_.getLines().empty()) return;
    renderer.drawText(layout_, nodeToWorld, Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

std::string Label::getDescription() const {
    char size[32];
    // %g drops trailing zeros, so 12.0 prints as 12.
    std::snprintf(size, sizeof(size), "%g", fontSize_);
    return "text=\"" + text_ + "\" font=" + font_ + " size=" + size;
}

}  // namespace engine
