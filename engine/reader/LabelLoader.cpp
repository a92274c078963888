/*
 * Builds a system-font Label and sets its text, font, box and alignments from the scene file. The
 * four text-valued properties share one string parse and then branch by name; alignment words pass
 * through two small lookups. A value that fails its check returns false before the setter runs, so
 * the label keeps what it had. Names not handled here go to NodeLoader.
 */
#include "engine/reader/LabelLoader.h"

#include <new>

#include "engine/nodes/Label.h"
#include "engine/reader/SceneProperty.h"
#include "engine/reader/SceneReader.h"

namespace engine {

namespace {

// Matches the lower-case words exactly, so "Left" fails; `out` is written only on a match.
bool toHorizontal(const std::string& text, TextHAlignment& out) {
    if (text == "left") {
        out = TextHAlignment::LEFT;
    } else if (text == "center") {
        out = TextHAlignment::CENTER;
    } else if (text == "right") {
        out = TextHAlignment::RIGHT;
    } else {
        return false;
    }
    return true;
}

// Works as toHorizontal does, with the vertical words; "center" is valid for both, "middle" for
// neither.
bool toVertical(const std::string& text, TextVAlignment& out) {
    if (text == "top") {
        out = TextVAlignment::TOP;
    } else if (text == "center") {
        out = TextVAlignment::CENTER;
    } else if (text == "bottom") {
        out = TextVAlignment::BOTTOM;
    } else {
        return false;
    }
    return true;
}

}  // namespace

LabelLoader* LabelLoader::loader() { return autoreleased(new (std::nothrow) LabelLoader()); }

Node* LabelLoader::createNode(Node*, SceneReader*) { return Label::create(); }

void LabelLoader::getPropertyNames(std::vector<std::string>& names) const {
    // The text and its box first: they make the content size.
    names.insert(names.end(),
                 {"fontName", "fontSize", "dimensions", "horizontalAlignment", "verticalAlignment", "string"});
    NodeLoader::getPropertyNames(names);
}

bool LabelLoader::onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    if (!label) return NodeLoader::onHandleProperty(node, name, value, reader);
    std::string text;
    if (name == "string" || name == "fontName" || name == "horizontalAlignment" || name == "verticalAlignment") {
        // One parse serves all four names; its failure refuses the property whichever it is.
        if (!SceneProperty::toString(value, text)) return false;
        if (name == "string") {
            label->setString(text);
        } else if (name == "fontName") {
            label->setSystemFontName(text);
        } else if (name == "horizontalAlignment") {
            TextHAlignment alignment = TextHAlignment::LEFT;
            if (!toHorizontal(text, alignment)) return false;
            label->setHorizontalAlignment(alignment);
        } else {
            // The last of the four names, verticalAlignment, lands here; a name added to the outer
            // test needs its own branch above, or it would be read as a vertical alignment.
            TextVAlignment alignment = TextVAlignment::TOP;
            if (!toVertical(text, alignment)) return false;
            label->setVerticalAlignment(alignment);
        }
        return true;
    }
    if (name == "fontSize") {
        float size = 0.0f;
        // Zero is accepted; a negative size is refused.
        if (!SceneProperty::toFloat(value, size) || size < 0.0f) return false;
        label->setSystemFontSize(size);
        return true;
    }
    if (name == "dimensions") {
        Size box;
        if (!SceneProperty::toSize(value, reader->getParentSize(), box)) return false;
        label->setDimensions(box.width, box.height);
        return true;
    }
    return NodeLoader::onHandleProperty(node, name, value, reader);
}

}  // namespace engine
