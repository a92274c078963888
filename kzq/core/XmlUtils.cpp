#include "kzq/core/XmlUtils.h"

#include "kzq/core/TextToInt.h"

namespace kzq {

const char* XmlUtils::getFirstChildElementText(const TiXmlElement* parent, const char* name) {
    if (parent == nullptr || name == nullptr) return nullptr;
    const TiXmlElement* child = parent->FirstChildElement(name);
    return child == nullptr ? nullptr : child->GetText();
}

bool XmlUtils::getFirstChildElementInt(const TiXmlElement* parent, const char* name, int& out) {
    const char* text = getFirstChildElementText(parent, name);
    if (text == nullptr) return false;
    out = textToInt(text);
    return true;
}

bool XmlUtils::getFirstChildElementBool(const TiXmlElement* parent, const char* name, bool& out) {
    int value = 0;
    if (!getFirstChildElementInt(parent, name, value)) return false;
    out = value != 0;
    return true;
}

}  // namespace kzq
