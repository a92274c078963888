// The engine's user-default store: named bools, ints, floats, doubles and strings
// (player settings such as "music_on"), kept in memory and written to one file under
// the writable path by flush(). Game thread only; not locked.
//
// File "UserDefault.txt": the line "engine-userdefault 1", then one line per entry in
// ascending key order: a type letter (b, i, f, d or s), a tab, the key, a tab, the value
// as text; in keys and values the bytes '%', tab, line feed and carriage return are
// written as "%" and two upper-case hex digits.
#pragma once

#include <string>

#include "engine/Value.h"

namespace engine {

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.txt";

    // The store; the first call reads the file (a missing or damaged file gives an empty
    // store, damage is logged).
    static UserDefault* getInstance();
    // Drops the store without writing it; the next getInstance() reads the file again.
    static void destroyInstance();
    // The file's full path: the file utilities' writable path + kFileName.
    static std::string getFilePath();

    // The stored value converted to the type asked for (see Value), or defaultValue when
    // the key is absent.
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    // Set the value in memory; flush() makes it survive the process.
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    // Removes the key; absent keys are ignored.
    void deleteValueForKey(const std::string& key);

    // Writes the whole store to its file atomically (temporary file, then rename).
    // Returns false (logged) when the file cannot be written; the old file and the values
    // in memory stay, so a later flush may retry.
    bool flush();

private:
    UserDefault();
    void load();
    const Value* find(const std::string& key) const;

    std::string path_;
    ValueMap values_;
};

}  // namespace engine
