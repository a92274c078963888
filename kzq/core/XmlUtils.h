// Reads the text of an element's first child of a given name through TinyXML.
// Keeps no state; safe on any thread.
#pragma once

#include <tinyxml.h>

namespace kzq {

class XmlUtils {
public:
    // The text of parent's first child element named name; null when there
    // is no such child, it holds no text, or parent or name is null. The text
    // belongs to the document.
    static const char* getFirstChildElementText(const TiXmlElement* parent, const char* name);
    // out = the text's leading decimal integer (0 when it is no number,
    // clamped to the int range); false (out untouched) when the text is null.
    static bool getFirstChildElementInt(const TiXmlElement* parent, const char* name, int& out);
    // out = (the integer above is not 0), so "yes" gives false; false (out
    // untouched) when the text is null.
    static bool getFirstChildElementBool(const TiXmlElement* parent, const char* name, bool& out);
};

}  // namespace kzq
