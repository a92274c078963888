/*
 * Parses a property list with TinyXML and converts the element tree into nested values.
 * readDictionary() gets the root element from rootValue(); readDict(), readArrayElement() and
 * readValue() then work down the tree, passing the depth along. A failure at a lower level is
 * logged there and returned as false through the callers above it. The elements belong to the
 * document, which therefore has to outlive the walk.
 */
#include "engine/PlistReader.h"

#include <tinyxml.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 64;  // nesting beyond this is refused rather than recursed into

const char* textOf(const TiXmlElement* element) {
    // GetText() gives null for an element without text, such as an empty string element; strtoll,
    // strtod and std::string need a real pointer.
    const char* text = element->GetText();
    return text != nullptr ? text : "";
}

bool readValue(const TiXmlElement* element, int depth, Value& out);

bool readDict(const TiXmlElement* element, int depth, ValueMap& out) {
    for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        if (std::strcmp(child->Value(), "key") != 0) {
            log("error:PlistReader::readDictionary, expected key, found=%s, line=%d", child->Value(), child->Row());
            return false;
        }
        const std::string key = textOf(child);
        // Keys and values are siblings, so each round consumes two elements: child is moved onto
        // the value below, and the loop steps from there to the next key.
        const TiXmlElement* valueElement = child->NextSiblingElement();
        if (valueElement == nullptr) {
            log("error:PlistReader::readDictionary, key without value, key=%s", key.c_str());
            return false;
        }
        Value value;
        if (!readValue(valueElement, depth + 1, value)) return false;
        out[key] = std::move(value);  // a repeated key keeps its last value
        child = valueElement;
    }
    return true;
}

bool readArrayElement(const TiXmlElement* element, int depth, ValueVector& out) {
    for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        Value value;
        if (!readValue(child, depth + 1, value)) return false;
        out.push_back(std::move(value));
    }
    return true;
}

Value readInteger(const char* text) {
    // strtoll reports overflow through errno but never clears it.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    // 2147483647 stays an int, while 2147483648 fails the range test and is read again as a
    // double. Empty text leaves end at text and becomes the double 0.0; trailing characters are
    // ignored, so 12abc gives 12.
    if (errno == 0 && end != text && v >= INT_MIN && v <= INT_MAX) return Value(static_cast<int>(v));
    return Value(std::strtod(text, nullptr));
}

bool readValue(const TiXmlElement* element, int depth, Value& out) {
    // The root dictionary is depth 0 and its values depth 1, so a value at depth 64 is still read
    // and one at 65 fails the whole parse.
    if (depth > kMaxDepth) {
        log("error:PlistReader::readValue, nested too deep, line=%d", element->Row());
        return false;
    }
    const char* name = element->Value();
    if (std::strcmp(name, "dict") == 0) {
        ValueMap map;
        if (!readDict(element, depth, map)) return false;
        out = Value(std::move(map));
    } else if (std::strcmp(name, "array") == 0) {
        ValueVector vector;
        if (!readArrayElement(element, depth, vector)) return false;
        out = Value(std::move(vector));
    } else if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
        out = Value(std::string(textOf(element)));
    } else if (std::strcmp(name, "integer") == 0) {
        out = readInteger(textOf(element));
    } else if (std::strcmp(name, "real") == 0) {
        out = Value(std::strtod(textOf(element), nullptr));
    } else if (std::strcmp(name, "true") == 0) {
        out = Value(true);
    } else if (std::strcmp(name, "false") == 0) {
        out = Value(false);
    } else {
        log("error:PlistReader::readValue, unknown element, name=%s, line=%d", name, element->Row());
        return false;
    }
    return true;
}

// The single element inside the plist root (or the root itself when it is not "plist").
const TiXmlElement* rootValue(TiXmlDocument& document, const char* text, size_t size) {
    // Parse() wants a terminated string, while text comes with a size and need not end in a zero.
    const std::string copy(text != nullptr ? text : "", text != nullptr ? size : 0);
    document.Parse(copy.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error()) {
        log("error:PlistReader::parse, malformed XML, reason=%s, line=%d", document.ErrorDesc(), document.ErrorRow());
        return nullptr;
    }
    const TiXmlElement* root = document.RootElement();
    if (root != nullptr && std::strcmp(root->Value(), "plist") == 0) root = root->FirstChildElement();
    if (root == nullptr) log("error:PlistReader::parse, no value in the property list");
    return root;
}

}  // namespace

bool PlistReader::readDictionary(const char* text, size_t size, ValueMap& out) {
    out.clear();
    TiXmlDocument document;
    const TiXmlElement* root = rootValue(document, text, size);
    if (root == nullptr) return false;
    if (std::strcmp(root->Value(), "dict") != 0) {
        log("error:PlistReader::readDictionary, root is not a dictionary, root=%s", root->Value());
        return false;
    }
    if (!readDict(root, 0, out)) {
        // readDict() fills out as it goes, so the entries read before the failure are dropped.
        out.clear();
        return false;
    }
    return true;
}

}  // namespace engine
