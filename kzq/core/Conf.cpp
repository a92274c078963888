#include "kzq/core/Conf.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/TextToInt.h"

namespace kzq {
namespace {

std::string trimmed(const std::string& s) {
    std::string out = s;
    CommonUtils::trim(out);
    return out;
}

}  // namespace

bool Conf::loadConfig(const std::string& path) {
    std::string text;
    if (!CommonUtils::readFile(path, text)) return false;
    return loadContent(text);
}

bool Conf::loadContent(const std::string& text) {
    std::string section;  // lines before the first header go to ""
    int lineNumber = 0;   // counts the non-empty lines, as the log line reports them
    return CommonUtils::readLinesFromContent(text, [&](std::string& line) {
        ++lineNumber;
        if (parseLine(line, section)) return true;
        engine::log("error:Conf::loadConfig, error in line %d : '%s'", lineNumber, line.c_str());
        return false;
    });
}

bool Conf::parseLine(std::string& line, std::string& section) {
    CommonUtils::trim(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') return true;
    if (line[0] == '[') {
        const size_t close = line.find(']');
        if (close == std::string::npos) return false;
        section = trimmed(line.substr(1, close - 1));
        sections_[section];  // an empty header still makes the section
        return true;
    }
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return false;
    const std::string key = trimmed(line.substr(0, equals));
    const std::string value = trimmed(line.substr(equals + 1));
    if (key.empty() || value.empty()) return false;
    sections_[section][key] = value;
    return true;
}

Conf::Section* Conf::getSection(const std::string& name) {
    const auto it = sections_.find(name);
    return it == sections_.end() ? nullptr : &it->second;
}

const Conf::Section* Conf::getSection(const std::string& name) const {
    const auto it = sections_.find(name);
    return it == sections_.end() ? nullptr : &it->second;
}

void Conf::put(const std::string& section, const std::string& key, const std::string& value) {
    sections_[section][key] = value;
}

bool Conf::getString(const std::string& section, const std::string& key, std::string& out) const {
    const Section* values = getSection(section);
    if (values == nullptr) return false;
    const auto it = values->find(key);
    if (it == values->end()) return false;
    out = it->second;
    return true;
}

bool Conf::getInt(const std::string& section, const std::string& key, int& out) const {
    std::string text;
    if (!getString(section, key, text)) return false;
    out = textToInt(text.c_str());
    return true;
}

bool Conf::getFloat(const std::string& section, const std::string& key, float& out) const {
    std::string text;
    if (!getString(section, key, text)) return false;
    out = static_cast<float>(std::strtod(text.c_str(), nullptr));
    return true;
}

}  // namespace kzq
