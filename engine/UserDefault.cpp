/*
 * Keeps typed settings in a map in memory and exchanges them with a text file. The first
 * getInstance() creates the store and has load() read the file; getters and setters then touch
 * only the map, until flush() writes all of it back. Writing and reading mirror each other,
 * typeLetter() with valueFromText() and escape() with unescape(), so a change to one side needs
 * the matching change on the other.
 */
#include "engine/UserDefault.h"

#include <memory>

#include "engine/FileUtils.h"
#include "engine/LocalFiles.h"
#include "engine/Log.h"

namespace engine {
namespace {

// load() refuses a file whose first line differs from this, so changing it makes existing files
// unreadable.
constexpr const char* kHeader = "engine-userdefault 1";
constexpr const char* kHexDigits = "0123456789ABCDEF";

std::unique_ptr<UserDefault>& instanceSlot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

// Tab and line feed separate the parts of the file and '%' starts an escape, so none of them may
// appear raw in a key or value.
bool needsEscape(char c) { return c == '%' || c == '\t' || c == '\n' || c == '\r'; }

std::string escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (needsEscape(c)) {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            // '%' is byte 0x25, so its halves 2 and 5 give "%25".
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0x0f];
        } else {
            out += c;
        }
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool unescape(const std::string& text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // In "%41" the index 0 + 2 is below the size 3, so the escape is complete; in "%4" it is
        // not, and the whole text is refused.
        if (i + 2 >= text.size()) return false;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return false;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

char typeLetter(Value::Type type) {
    switch (type) {
        case Value::Type::BOOLEAN: return 'b';
        case Value::Type::INTEGER: return 'i';
        case Value::Type::FLOAT: return 'f';
        case Value::Type::DOUBLE: return 'd';
        default: return 's';
    }
}

bool valueFromText(char letter, const std::string& text, Value& out) {
    switch (letter) {
        // Only the exact words true and false are accepted, whereas the number types take whatever
        // Value makes of the text.
        case 'b': out = Value(text == "true"); return text == "true" || text == "false";
        case 'i': out = Value(Value(text).asInt()); return true;
        case 'f': out = Value(Value(text).asFloat()); return true;
        case 'd': out = Value(Value(text).asDouble()); return true;
        case 's': out = Value(text); return true;
        default: return false;
    }
}

// One entry line: letter, tab, key, tab, value. False when the line is malformed.
bool parseLine(const std::string& line, std::string& key, Value& value) {
    // The shortest entry is a letter and two tabs: an empty string under an empty key.
    if (line.size() < 3 || line[1] != '\t') return false;
    // Tabs in keys are escaped on writing, so the first one from index 2 ends the key. In the line
    // i, tab, level, tab, 12 it sits at index 7, and the key is the 5 characters from index 2.
    const size_t secondTab = line.find('\t', 2);
    if (secondTab == std::string::npos) return false;
    std::string valueText;
    if (!unescape(line.substr(2, secondTab - 2), key) || !unescape(line.substr(secondTab + 1), valueText)) {
        return false;
    }
    return valueFromText(line[0], valueText, value);
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    std::unique_ptr<UserDefault>& slot = instanceSlot();
    if (!slot) {
        slot.reset(new UserDefault());
        slot->load();
    }
    return slot.get();
}

// Pointers obtained from getInstance() dangle after this.
void UserDefault::destroyInstance() { instanceSlot().reset(); }

std::string UserDefault::getFilePath() { return FileUtils::getInstance()->getWritablePath() + kFileName; }

// The path is fixed here; a later change of the writable path reaches only a store created after
// it.
UserDefault::UserDefault() : path_(getFilePath()) {}

void UserDefault::load() {
    const Data data = LocalFiles::readAll(path_);
    if (data.isNull()) return;
    const std::string text(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
    size_t start = 0;
    bool first = true;
    int lineNumber = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        // When the last line has no line feed this lands past the end, which stops the loop.
        start = end + 1;
        ++lineNumber;
        if (first) {
            first = false;
            if (line != kHeader) {
                log("error:UserDefault::load, not a user-default file, path=%s", path_.c_str());
                return;
            }
            continue;
        }
        if (line.empty()) continue;
        std::string key;
        Value value;
        if (!parseLine(line, key, value)) {
            // One damaged line costs only its own entry.
            log("error:UserDefault::load, damaged line skipped, path=%s, line=%d", path_.c_str(), lineNumber);
            continue;
        }
        // A key that appears twice keeps its later value.
        values_[key] = std::move(value);
    }
}

const Value* UserDefault::find(const std::string& key) const {
    const auto it = values_.find(key);
    // The pointer leads into values_, so the getters convert it at once and do not keep it.
    return it == values_.end() ? nullptr : &it->second;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const Value* v = find(key);
    return v != nullptr ? v->asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    const Value* v = find(key);
    return v != nullptr ? v->asInt() : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    const Value* v = find(key);
    return v != nullptr ? v->asFloat() : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    const Value* v = find(key);
    return v != nullptr ? v->asDouble() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    const Value* v = find(key);
    return v != nullptr ? v->asString() : defaultValue;
}

// A setter replaces the type along with the value, so an int set over a string is saved with the
// letter i.
void UserDefault::setBoolForKey(const std::string& key, bool value) { values_[key] = Value(value); }
void UserDefault::setIntegerForKey(const std::string& key, int value) { values_[key] = Value(value); }
void UserDefault::setFloatForKey(const std::string& key, float value) { values_[key] = Value(value); }
void UserDefault::setDoubleForKey(const std::string& key, double value) { values_[key] = Value(value); }
void UserDefault::setStringForKey(const std::string& key, const std::string& value) { values_[key] = Value(value); }
void UserDefault::deleteValueForKey(const std::string& key) { values_.erase(key); }

bool UserDefault::flush() {
    std::string text = kHeader;
    text += '\n';
    for (const auto& entry : values_) {
        text += typeLetter(entry.second.getType());
        text += '\t';
        text += escape(entry.first);
        text += '\t';
        // For floats and doubles asString() picks digits that read back as the same number, so
        // repeated loading and flushing does not make them drift.
        text += escape(entry.second.asString());
        text += '\n';
    }
    if (!LocalFiles::writeAtomically(path_, reinterpret_cast<const uint8_t*>(text.data()), text.size())) {
        log("error:UserDefault::flush, cannot write, path=%s", path_.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
