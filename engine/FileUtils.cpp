/*
 * Turns logical file names into full paths and reads or writes whole files. A read goes from
 * getDataFromFile to fullPathForFilename, which tries the search paths and resolution folders
 * through getPathForFilename, and then to readFullPath, which picks the disk or the packaged
 * assets. The string, buffer and dictionary readers sit on getDataFromFile, so an override of it
 * reaches them too. One mutex guards both lists and the path cache; the instance and the writable
 * folder are static and stand outside it.
 */
#include "engine/FileUtils.h"

#include <cstring>

#include "engine/AssetManager.h"
#include "engine/LocalFiles.h"
#include "engine/Log.h"
#include "engine/PlistReader.h"

namespace engine {
namespace {

constexpr const char* kDefaultWritableFolder = "writable/";
// Used to test for the prefix and to cut it off, so it must change together with kAssetsPrefix.
constexpr size_t kAssetsPrefixLength = 7;  // "assets/"

std::unique_ptr<FileUtils>& instanceSlot() {
    static std::unique_ptr<FileUtils> instance;
    return instance;
}

std::string& writablePathSlot() {
    static std::string path;
    return path;
}

std::string withTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

static_assert(sizeof("assets/") - 1 == kAssetsPrefixLength, "prefix length");

FileUtils* FileUtils::getInstance() {
    std::unique_ptr<FileUtils>& slot = instanceSlot();
    // Filled on demand: after setDelegate(nullptr) or destroyInstance() the next call lands here
    // again and makes a plain instance.
    if (!slot) {
        slot.reset(new FileUtils());
        slot->init();
    }
    return slot.get();
}

void FileUtils::setDelegate(std::unique_ptr<FileUtils> delegate) { instanceSlot() = std::move(delegate); }

void FileUtils::destroyInstance() { instanceSlot().reset(); }

void FileUtils::setWritablePath(const std::string& folder) { writablePathSlot() = withTrailingSlash(folder); }

FileUtils::FileUtils() = default;
FileUtils::~FileUtils() = default;

bool FileUtils::init() {
    std::lock_guard<std::mutex> lock(mutex_);
    // The constructor leaves both lists empty, and with an empty list the lookup loops never run;
    // init() puts in the one entry each needs. The empty resolution folder stands for the search
    // path itself.
    searchPaths_.assign(1, kAssetsPrefix);
    resolutionsOrder_.assign(1, "");
    fullPathCache_.clear();
    return true;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    const Data data = getDataFromFile(filename);
    if (data.isNull()) return "";
    // Passing the length keeps zero bytes inside the text, where a C-string constructor would
    // stop.
    return std::string(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
}

Data FileUtils::getDataFromFile(const std::string& filename) const {
    if (filename.empty()) return Data();
    const std::string full = fullPathForFilename(filename);
    if (full.empty()) return Data();
    return readFullPath(full);
}

std::unique_ptr<unsigned char[]> FileUtils::getFileData(const std::string& filename, const char* /*mode*/,
                                                        size_t* size) const {
    if (size != nullptr) *size = 0;
    const Data data = getDataFromFile(filename);
    if (data.isNull()) return nullptr;
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[data.getSize()]);
    std::memcpy(buffer.get(), data.getBytes(), data.getSize());
    if (size != nullptr) *size = data.getSize();
    return buffer;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    if (isAbsolutePath(filename)) return filename;
    std::vector<std::string> searchPaths;
    std::vector<std::string> resolutions;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto cached = fullPathCache_.find(filename);
        // A hit returns without looking at the disk or the assets again, so a file that moved
        // needs purgeCachedEntries().
        if (cached != fullPathCache_.end()) return cached->second;
        // Working on copies lets another thread change the lists during the search, and the mutex,
        // which is not recursive, is free if a delegate's lookup calls back into this object.
        searchPaths = searchPaths_;
        resolutions = resolutionsOrder_;
    }
    // The candidates are asked without the lock: a delegate's lookup may read files.
    for (const std::string& searchPath : searchPaths) {
        for (const std::string& resolution : resolutions) {
            std::string found = getPathForFilename(filename, resolution, searchPath);
            if (found.empty()) continue;
            std::lock_guard<std::mutex> lock(mutex_);
            fullPathCache_[filename] = found;
            return found;
        }
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
    if (filename.empty()) return false;
    // fullPathForFilename returns absolute paths unchecked, so their existence has to be tested
    // here.
    if (isAbsolutePath(filename)) return LocalFiles::isRegularFile(filename);
    return !fullPathForFilename(filename).empty();
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string FileUtils::normalizeSearchPath(const std::string& path) {
    // For example, "img" becomes "assets/img/", "/data/img" becomes "/data/img/", "assets/ui"
    // becomes "assets/ui/", and an empty path becomes "assets/".
    if (isAbsolutePath(path) || path.compare(0, kAssetsPrefixLength, kAssetsPrefix) == 0) {
        return withTrailingSlash(path);
    }
    return withTrailingSlash(kAssetsPrefix + path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::vector<std::string> normalized;
    for (const std::string& path : paths) {
        const std::string entry = normalizeSearchPath(path);
        // Drops "assets/" wherever the caller put it, because it is appended once after the loop:
        // {"assets/", "img"} ends as ["assets/img/", "assets/"]. Other duplicates stay.
        if (entry != kAssetsPrefix) normalized.push_back(entry);
    }
    normalized.emplace_back(kAssetsPrefix);
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_ = std::move(normalized);
    fullPathCache_.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    const std::string entry = normalizeSearchPath(path);
    std::lock_guard<std::mutex> lock(mutex_);
    if (entry == kAssetsPrefix) return;  // already the last one
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), entry);
    } else {
        // Inserts just before the closing "assets/": adding "a" and then "b" gives ["assets/a/",
        // "assets/b/", "assets/"]. end() - 1 needs a non-empty list, so init() or setSearchPaths()
        // must have run before.
        searchPaths_.insert(searchPaths_.end() - 1, entry);
    }
    fullPathCache_.clear();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& folders) {
    std::vector<std::string> normalized;
    for (const std::string& folder : folders) {
        // Empty folders are skipped because the empty one is appended last, as the fallback to
        // files outside the resolution folders.
        if (!folder.empty()) normalized.push_back(withTrailingSlash(folder));
    }
    normalized.emplace_back("");
    std::lock_guard<std::mutex> lock(mutex_);
    resolutionsOrder_ = std::move(normalized);
    fullPathCache_.clear();
}

std::vector<std::string> FileUtils::getSearchResolutionsOrder() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return resolutionsOrder_;
}

void FileUtils::purgeCachedEntries() {
    std::lock_guard<std::mutex> lock(mutex_);
    fullPathCache_.clear();
}

std::string FileUtils::getWritablePath() const {
    if (writablePathSlot().empty()) return LocalFiles::workingDirectory() + kDefaultWritableFolder;
    return writablePathSlot();
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    const Data data = getDataFromFile(filename);
    if (data.isNull()) return ValueMap();
    ValueMap map;
    if (!PlistReader::readDictionary(reinterpret_cast<const char*>(data.getBytes()), data.getSize(), map)) {
        log("error:FileUtils::getValueMapFromFile, not a property-list dictionary, file=%s", filename.c_str());
        return ValueMap();
    }
    return map;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    return LocalFiles::writeAtomically(fullPath, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) const {
    return LocalFiles::writeAtomically(fullPath, data.getBytes(), data.getSize());
}

std::string FileUtils::getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                          const std::string& searchPath) const {
    // With "ui/a.png", "hd/" and "assets/img/", folder is "ui/" and name is "a.png", so the
    // directory tried is "assets/img/ui/hd/". A filename without a slash has an empty folder.
    const size_t slash = filename.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : filename.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? filename : filename.substr(slash + 1);
    return getFullPathForDirectoryAndFilename(searchPath + folder + resolutionDirectory, name);
}

std::string FileUtils::getFullPathForDirectoryAndFilename(const std::string& directory,
                                                          const std::string& filename) const {
    if (filename.empty()) return "";
    const std::string path = LocalFiles::join(directory, filename);
    return fullPathExists(path) ? path : "";
}

bool FileUtils::fullPathExists(const std::string& fullPath) {
    if (isAbsolutePath(fullPath)) return LocalFiles::isRegularFile(fullPath);
    if (fullPath.compare(0, kAssetsPrefixLength, kAssetsPrefix) == 0) {
        // AssetManager is asked without the prefix: "assets/img/a.png" is looked up as
        // "img/a.png".
        return AssetManager::exists(fullPath.substr(kAssetsPrefixLength));
    }
    return AssetManager::exists(fullPath);
}

// Must choose between disk and assets just as fullPathExists does, or a path found by the lookup
// would be read from another place.
Data FileUtils::readFullPath(const std::string& fullPath) {
    if (isAbsolutePath(fullPath)) return LocalFiles::readAll(fullPath);
    if (fullPath.compare(0, kAssetsPrefixLength, kAssetsPrefix) == 0) {
        return AssetManager::read(fullPath.substr(kAssetsPrefixLength));
    }
    return AssetManager::read(fullPath);
}

}  // namespace engine
