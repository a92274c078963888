// The library's own small persistent store of named strings (the device id lives
// here), kept enciphered in ".userdefault" in the app's documents folder and copied
// to a hidden folder of the app in the shared storage, so it survives a reinstall.
#pragma once

#include <map>
#include <string>

#include "kzq/core/BinaryStream.h"

namespace kzq {

// Game thread only: nothing is locked.
class WUserDefault {
public:
    // The store, read from its file (readData) when first used.
    static WUserDefault* getInstance();

    // False when key is absent (out untouched); else the stored string is appended
    // to out and true is returned.
    bool get(const std::string& key, std::string& out) const;
    // Stores value under key, then writes the whole store (saveData).
    void put(const std::string& key, const std::string& value);

    // Replaces the entries with those stored: the internal file, or the shared copy
    // when the internal file is missing or does not decode and the copy does (the
    // internal file is then written again from it). Nothing readable: no entries.
    // First removes the temporary files that killed saves left beside both.
    void readData();
    // Writes the whole store to the internal file (replaced atomically) and, when
    // the shared storage is writable, to the shared copy. A failed write logs an
    // "error:" line; the entries in memory stay as they are.
    void saveData();

    // The internal file's path; "" while the documents folder is unknown (no file
    // is read or written then). Formed on first use and kept.
    static const std::string& internalFilePath();
    // The shared copy's path; "" while the shared storage is unknown. Formed on
    // first use and kept.
    static const std::string& externalFilePath();

    // Reads a plain payload (see encodePayload) into entries; false (entries
    // untouched) when it is cut short.
    static bool decodePayload(const std::string& payload, std::map<std::string, BinaryStream>& entries);

private:
    WUserDefault();

    // The plain payload of the entries: uint32 count, then per entry in ascending
    // key order uint32 key length, key, uint32 value length, value stream (all
    // little-endian). A stored string's stream is its uint32 length and its bytes.
    std::string encodePayload() const;
    // Loads the payload stored at path into entries_; false when the file is
    // missing, does not decode or holds no valid payload.
    bool loadFrom(const std::string& path);

    std::map<std::string, BinaryStream> entries_;
};

}  // namespace kzq
