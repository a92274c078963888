/*
 * Builds a LabelAtlas whose image, cell size and first character are given at creation. createNode
 * therefore reads them straight from the reader's properties, and falls back to an empty label if
 * one is missing or bad. onHandleProperty runs the same checks again, so a bad value is refused
 * under its own name; of these properties the text alone is set there.
 */
#include "engine/reader/LabelAtlasLoader.h"

#include <new>

#include "engine/nodes/LabelAtlas.h"
#include "engine/reader/SceneProperty.h"
#include "engine/reader/SceneReader.h"

namespace engine {

namespace {

// The first cell's character: a one-character text or its code.
bool toStartChar(const Value& value, int& out) {
    std::string text;
    // Text is tried first and must be a single byte: "0" gives 48, while a character that UTF-8
    // writes in several bytes is refused.
    if (SceneProperty::toString(value, text)) {
        if (text.size() != 1) return false;
        // Goes through unsigned char so that bytes above 127 give 128 .. 255, not negative codes
        // where char is signed.
        out = static_cast<unsigned char>(text[0]);
        return true;
    }
    int code = 0;
    if (!SceneProperty::toInt(value, code) || code < 0 || code > 255) return false;
    out = code;
    return true;
}

// A cell side must be at least 1; 0 and negative sizes are refused.
bool toCell(const Value& value, int& out) { return SceneProperty::toInt(value, out) && out >= 1; }

}  // namespace

LabelAtlasLoader* LabelAtlasLoader::loader() { return autoreleased(new (std::nothrow) LabelAtlasLoader()); }

Node* LabelAtlasLoader::createNode(Node*, SceneReader* reader) {
    const Value& properties = reader->getProperties();
    std::string text;
    std::string atlas;
    int width = 0;
    int height = 0;
    int start = 0;
    // The result is not tested: a missing text does not stop the atlas from being used.
    SceneProperty::toString(SceneProperty::member(properties, "string"), text);
    if (SceneProperty::toString(SceneProperty::member(properties, "charMapFile"), atlas) && !atlas.empty() &&
        toCell(SceneProperty::member(properties, "itemWidth"), width) &&
        toCell(SceneProperty::member(properties, "itemHeight"), height) &&
        toStartChar(SceneProperty::member(properties, "startCharMap"), start)) {
        return LabelAtlas::create(text, atlas, width, height, start);
    }
    // Without a whole atlas entry the label stays empty; the properties say why.
    return LabelAtlas::create();
}

void LabelAtlasLoader::getPropertyNames(std::vector<std::string>& names) const {
    names.insert(names.end(), {"charMapFile", "itemWidth", "itemHeight", "startCharMap", "string"});
    NodeLoader::getPropertyNames(names);
}

bool LabelAtlasLoader::onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) {
    auto* label = dynamic_cast<LabelAtlas*>(node);
    if (!label) return NodeLoader::onHandleProperty(node, name, value, reader);
    // The atlas and its cells were taken by createNode; here they are only checked.
    std::string text;
    // Scratch for the checks; the parsed number is dropped.
    int number = 0;
    if (name == "charMapFile") return SceneProperty::toString(value, text) && !text.empty();
    if (name == "itemWidth" || name == "itemHeight") return toCell(value, number);
    if (name == "startCharMap") return toStartChar(value, number);
    if (name == "string") {
        if (!SceneProperty::toString(value, text)) return false;
        label->setString(text);
        return true;
    }
    return NodeLoader::onHandleProperty(node, name, value, reader);
}

}  // namespace engine
