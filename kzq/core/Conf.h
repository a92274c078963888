// A reader of INI-style text: "[section]" headers, "key = value" lines and
// ";" or "#" comments, kept as sections of key/value strings (case matters).
// Not safe for concurrent use.
#pragma once

#include <map>
#include <string>

namespace kzq {

class Conf {
public:
    using Section = std::map<std::string, std::string>;

    // Reads the file and parses it as loadContent does; false when the file
    // cannot be read or a line is in error.
    bool loadConfig(const std::string& path);
    // Parses text into the sections, a later key replacing an earlier one.
    // Lines before the first header go to the unnamed section "". Returns
    // false at the first faulty line (a header without ']', a line without
    // '=' or with an empty key or value), after logging it; what was read
    // before it stays.
    bool loadContent(const std::string& text);

    // The section's key/value map, or null when there is no such section.
    Section* getSection(const std::string& name);
    const Section* getSection(const std::string& name) const;
    // Sets the value, creating the section and the key as needed.
    void put(const std::string& section, const std::string& key, const std::string& value);

    // out = the value; false (out untouched) when the section or key is missing.
    bool getString(const std::string& section, const std::string& key, std::string& out) const;
    // out = the value's leading decimal integer (0 when it is no number,
    // clamped to the int range); false (out untouched) when missing.
    bool getInt(const std::string& section, const std::string& key, int& out) const;
    // out = the value's leading decimal number (0 when it is no number, an
    // infinity beyond the float range); false (out untouched) when missing.
    bool getFloat(const std::string& section, const std::string& key, float& out) const;

private:
    // Handles one non-empty line; false when it is in error.
    bool parseLine(std::string& line, std::string& section);

    std::map<std::string, Section> sections_;
};

}  // namespace kzq
