// The engine's file utilities: finds files by logical path through search paths and
// resolution folders, reads them whole, and names the writable folder.
// One process-wide instance; a delegate (a subclass) may replace it, and every read
// and lookup of the engine goes through the virtual operations of the instance in force.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Data.h"
#include "engine/Value.h"

namespace engine {

class FileUtils {
public:
    // Prefix of full paths that name a packaged asset (see AssetManager); it is also the
    // default search path and always the last one.
    static constexpr const char* kAssetsPrefix = "assets/";

    // The instance in force; a plain FileUtils, initialised, is made on first use.
    static FileUtils* getInstance();
    // Installs delegate (initialised by the caller) as the instance in force and destroys
    // the one before; null goes back to a plain instance at the next getInstance().
    // Pointers to the old instance dangle afterwards. Game thread, not locked.
    static void setDelegate(std::unique_ptr<FileUtils> delegate);
    // Destroys the instance in force (the next getInstance() makes a plain one).
    static void destroyInstance();

    // The writable folder of the host, process-wide, kept across delegate changes.
    // Empty restores the default: "writable/" under the working directory.
    static void setWritablePath(const std::string& folder);

    virtual ~FileUtils();
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // Resets to the starting state: search paths ["assets/"], no resolution folder, an
    // empty path cache. Returns true.
    virtual bool init();

    // Whole file as text (its exact bytes); "" when it cannot be found or read.
    virtual std::string getStringFromFile(const std::string& filename) const;
    // Whole file as bytes; null data when it cannot be found or read, or is empty.
    virtual Data getDataFromFile(const std::string& filename) const;
    // Whole file in a new buffer owned by the caller, its length in *size (when size is
    // not null); null and size 0 on failure. mode is not used (files are read as bytes).
    virtual std::unique_ptr<unsigned char[]> getFileData(const std::string& filename, const char* mode,
                                                         size_t* size) const;

    // The full path of a logical path: absolute paths come back as they are; otherwise
    // the first file found trying every search path (outer) with every resolution folder
    // (inner, ending with none), through getPathForFilename. Found paths are cached until
    // purgeCachedEntries() or a change of the search paths or resolution order.
    // Returns "" when no file is found (misses are not cached).
    virtual std::string fullPathForFilename(const std::string& filename) const;
    // Whether the logical or absolute path names an existing file.
    virtual bool isFileExist(const std::string& filename) const;
    // Whether path begins with "/".
    static bool isAbsolutePath(const std::string& path);

    // Replaces the search paths. Relative entries are taken inside the packaged assets
    // ("img" becomes "assets/img/"); each gets a trailing "/"; "assets/" is appended when
    // missing, so packaged files are always found last. Clears the path cache.
    void setSearchPaths(const std::vector<std::string>& paths);
    // Adds one search path in front of or behind the others (never behind "assets/").
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;
    // Replaces the resolution folders tried inside each search path, in order; each gets a
    // trailing "/", and the empty folder is tried last. Clears the path cache.
    void setSearchResolutionsOrder(const std::vector<std::string>& folders);
    std::vector<std::string> getSearchResolutionsOrder() const;
    // Forgets every cached full path (after files appeared, moved or vanished).
    void purgeCachedEntries();

    // The writable folder with a trailing "/" (see setWritablePath); it may not exist yet.
    virtual std::string getWritablePath() const;

    // A property-list file read as a dictionary, through getDataFromFile; an empty map when
    // the file is missing, not a property list, or its root is not a dictionary (logged).
    virtual ValueMap getValueMapFromFile(const std::string& filename) const;

    // Writes the text or bytes to the absolute path atomically (temporary file and rename),
    // creating missing folders. Returns false (logged) on failure; the old file stays.
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    bool writeDataToFile(const Data& data, const std::string& fullPath) const;

protected:
    FileUtils();

    // One candidate of the full-path lookup: filename's folder part, then the resolution
    // folder, then the file name, all inside searchPath; the joined path when that file
    // exists, else "".
    virtual std::string getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                           const std::string& searchPath) const;
    // directory joined with filename when that file exists, else "".
    std::string getFullPathForDirectoryAndFilename(const std::string& directory, const std::string& filename) const;
    // Whether a full path (absolute, or "assets/..." inside the packaged assets) is a file.
    static bool fullPathExists(const std::string& fullPath);
    // Reads a full path whole: absolute from the machine's files, otherwise from the
    // packaged assets; null data on failure.
    static Data readFullPath(const std::string& fullPath);

private:
    static std::string normalizeSearchPath(const std::string& path);

    mutable std::mutex mutex_;  // guards the lists and the cache; lookups may come from workers
    std::vector<std::string> searchPaths_;
    std::vector<std::string> resolutionsOrder_;
    mutable std::map<std::string, std::string> fullPathCache_;
};

}  // namespace engine
