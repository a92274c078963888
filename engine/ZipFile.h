// Reads whole entries of a zip archive (the installed app package) through
// libzip. The entry list is read once when the archive opens.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

struct zip;

namespace engine {

class ZipFile {
public:
    // Opens the archive and lists the entries whose names begin with filter
    // (every entry when it is empty). A file that is no zip archive gives a
    // reader without entries.
    explicit ZipFile(const std::string& zipPath, const std::string& filter = "");
    ~ZipFile();
    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;

    // Whether the archive opened.
    bool isOpen() const { return archive_ != nullptr; }
    // Whether a listed entry has exactly this name. Safe from any thread.
    bool fileExists(const std::string& name) const;
    // The listed entry's inflated bytes in a new[] array that the caller
    // delete[]s, and their count in size (when size is not null); null when the
    // entry is not listed or cannot be read whole, or its checksum fails. Safe
    // from any thread: reads take turns on the archive.
    unsigned char* getFileData(const std::string& name, int64_t* size);

private:
    struct Entry {
        int64_t index = 0;
        int64_t size = 0;
    };

    std::map<std::string, Entry> entries_;
    zip* archive_ = nullptr;
    std::mutex readMutex_;
};

}  // namespace engine
