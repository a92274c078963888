// A system-font text label. Whatever font name is asked for, it is drawn with the
// engine's built-in bitmap font, so its metrics are deterministic (see TextLayout):
// each character advances 0.6 x font size, each line is 1.2 x font size high, text
// wraps to the box width when one is given, and lines align in the box. The content
// size is the laid-out size. Anchor (0.5, 0.5); colour and opacity are the node's.
#pragma once

#include <string>

#include "engine/TextAlignment.h"
#include "engine/TextLayout.h"
#include "engine/nodes/Node.h"

namespace engine {

class Label : public Node {
public:
    static constexpr float kDefaultFontSize = 12.0f;

    // A label of the text, font name and size (points), with an optional box
    // (dimensions in points, 0 for none: wrapping needs a width) and alignments.
    // Autoreleased.
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    // An empty label, "Helvetica" at kDefaultFontSize.
    static Label* create();
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // The font name is kept (scene files and fitting code read it); it changes nothing.
    void setSystemFontName(const std::string& font) { font_ = font; }
    const std::string& getSystemFontName() const { return font_; }
    // Font size in points; below 0 counts as 0.
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return fontSize_; }
    // The box: a width wraps the text and fixes the content width, a height fixes
    // the content height (0: none).
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    void setAlignment(TextHAlignment h, TextVAlignment v);

    // The lines as drawn.
    const TextLayout& getLayout() const { return layout_; }
    size_t getStringNumLines() const { return layout_.getLines().size(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    std::string getDescription() const override;

protected:
    Label();

private:
    void relayout();

    std::string text_;
    std::string font_ = "Helvetica";
    float fontSize_ = kDefaultFontSize;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    TextLayout layout_;
};

}  // namespace engine
