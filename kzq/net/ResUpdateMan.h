// Brings the mapped resources up to date from resource servers: downloads a
// newer meta file, fetches every changed stored file into the cache folder (at
// most four at a time, three attempts each), remembers finished files in
// "update.db" so an interrupted update resumes, then installs the new map.
// Also gives start-up the search paths that put downloaded files first.
//
// Game thread only (no lock): every step runs in the loaders' events, which
// reach the game thread through the hand-over. Progress is reported by events
// on the manager (see the ResUpdate*Event headers).
//
// What a downloaded meta file names is checked before anything is fetched: each
// logical path, sub-folder and stored name must be a plain relative path (no
// "..", nothing absolute) and no folder on the way may be a link. A meta line's
// size counts progress; where the line carries the digest (as the map tool
// writes it), a downloaded file is kept only when its size and digest match. It
// is written under a temporary name and renamed into place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kzq/core/FileMap.h"
#include "kzq/core/WEventDispatcher.h"

namespace kzq {

class ResLoader;

class ResUpdateMan : public WEventDispatcher {
public:
    static constexpr size_t kMaxDownloads = 4;
    static constexpr int32_t kMaxAttempts = 3;
    static constexpr int kDownloadTimeoutSeconds = 300;
    // The worker pool downloads go through.
    static constexpr unsigned int kDownloadPriority = 0;
    static constexpr const char* kUpdateDbName = "update.db";
    // Appended to a stored file's cache path while it is being downloaded.
    static constexpr const char* kPartialSuffix = ".part";

    // The one manager, made on first use; its cache folder is then the
    // external cache directory when the shared storage is writable, else the
    // internal cache directory (empty when the device tells neither).
    static ResUpdateMan* getInstance();
    // Appends the external cache directory when the shared storage is
    // writable, then the internal cache directory (empty ones are skipped):
    // the search paths start-up gives the engine.
    static void addSearchPath(std::vector<std::string>& paths);

    // Replaces the cache folder chosen from the device, for hosts that have
    // no device folders (the desktop runner, tests). Not during an update.
    void setResCacheRootDir(const std::string& dir);
    // Adds a server base URL ("/" appended when missing).
    void addResServer(const std::string& url);
    bool hasResServer() const;

    const std::string& getResCacheRootDir() const { return resCacheRootDir_; }
    // Bytes (stored sizes) found to download by the last comparison, and
    // downloaded so far in this update.
    uint64_t getToDownloadSize() const { return toDownloadSize_; }
    uint64_t getDownloadedSize() const { return downloadedSize_; }
    uint32_t getToDownloadFileNum() const { return toDownloadFileNum_; }
    // Files downloaded since the process started (across updates).
    int32_t getDownloadedFileNum() const { return downloadedFileNum_; }
    // The name of the meta file in force.
    const std::string& getResVersion() const;

    // Starts bringing the resources to the meta file metaDir/metaName (as
    // the map folder of a server holds it). False, with no event, when no
    // server is known; otherwise true and the outcome follows as events:
    // "kEventTypeResUpdateComplete" (updated false) at once when the map is
    // off or metaName is in force; "kEventTypeResUpdateFailed" for a meta file
    // that does not download, open or pass the path checks, or without a
    // cache folder.
    bool checkUpdate(const std::string& metaDir, const std::string& metaName);

    // A server picked at random (kzq::Random) + path; at least one must exist.
    std::string getResServerUrl(const std::string& path) const;
    // The cache folder + "/" + the map folder + path.
    std::string getResCachePath(const std::string& path) const;

private:
    using FileInfo = FileMap::FileInfo;
    using Handler = std::function<void()>;
    using ContentHandler = std::function<void(const std::string& content)>;
    // Whether a completed download may be kept (moves it into place when so).
    using Verifier = std::function<bool(const std::string& content)>;

    ResUpdateMan();
    ~ResUpdateMan() override;

    // Fetches one file (retrying failures); see the definition.
    void load(const std::string& name, const std::string& path, bool saveToFile, const ContentHandler& onComplete,
              const Verifier& verify, const Handler& onFailed, const Handler& onStart);
    void onMetaLoaded(const std::string& content);
    bool checkUpdateList();
    void loadUpdatedFileList();
    bool saveUpdatedFileList();
    void updateFiles();
    void onFileLoaded(const std::string& logicalPath, const std::string& mapPath);
    bool acceptDownload(const FileInfo& info, const std::string& content);
    void onStartUpdate();
    void onLoadFileStart(const std::string& file);
    void onLoadFileComplete(const std::string& file);
    void onLoadFileFailed(const std::string& file);
    void onFinishUpdate(bool success);
    bool installNewMap();
    void cleanLocalCacheFiles(bool success, bool updated);
    void reset();

    // Whether the cached copy of a stored file is there (with its size and digest
    // when the meta line gives a digest).
    bool hasValidCachedFile(const FileInfo& info) const;
    // Whether every name of the entry keeps to plain relative paths in the cache.
    bool isSafeEntry(const std::string& logicalPath, const FileInfo& info) const;
    bool isSafeCachePath(const std::string& mapPath) const;
    void failCheck();

    bool updating_ = false;
    uint32_t toDownloadFileNum_ = 0;
    int32_t downloadedFileNum_ = 0;
    uint64_t toDownloadSize_ = 0;
    uint64_t downloadedSize_ = 0;
    std::vector<std::string> resServers_;
    std::string resCacheRootDir_;
    std::string updateDbPath_;
    std::string metaDir_;
    std::string metaName_;
    std::string metaRelPath_;
    std::string metaContent_;
    std::set<std::string> updatedFiles_;
    FileMap::Map newMap_;
    std::map<std::string, FileInfo> toDownloadFiles_;
    std::map<std::string, FileInfo> downloadingFiles_;
    std::set<std::string> staleFiles_;
};

}  // namespace kzq
