/*
 * Drives one resource update as a chain of loader callbacks. checkUpdate fetches the meta file
 * into memory, onMetaLoaded has checkUpdateList compare it with the map in force, and updateFiles
 * keeps the download slots filled until nothing is waiting or in flight. onFinishUpdate then
 * installs the new map or saves the list of finished files, and cleanLocalCacheFiles clears the
 * state and posts the outcome. The steps share the member maps and the updating_ flag, which the
 * file callbacks test before they act, so it is set before the first download and cleared before
 * the end work.
 */
#include "kzq/net/ResUpdateMan.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "kzq/BuildSettings.h"
#include "kzq/android/AndroidUtils.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/MD5.h"
#include "kzq/core/Random.h"
#include "kzq/net/ResLoader.h"
#include "kzq/net/ResUpdateCheckStartEvent.h"
#include "kzq/net/ResUpdateCompleteEvent.h"
#include "kzq/net/ResUpdateFailedEvent.h"
#include "kzq/net/ResUpdateFileCompleteEvent.h"
#include "kzq/net/ResUpdateFileFailedEvent.h"
#include "kzq/net/ResUpdateFileStartEvent.h"
#include "kzq/net/ResUpdateStartEvent.h"
#include "kzq/net/URLLoadEvent.h"

namespace kzq {
namespace {

// A path made only of plain names: not empty, not absolute, no empty, "." or
// ".." part; a single name unless folders are allowed.
bool isPlainRelativePath(const std::string& path, bool allowFolders) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (!allowFolders && path.find('/') != std::string::npos) return false;
    size_t begin = 0;
    // Takes the path apart at each slash. For "a/b" the parts are "a" (0 to 1) and "b" (2 to 3),
    // then begin is 4 and the loop ends; "a//b" is refused at its empty middle part.
    while (begin <= path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(begin, end - begin);
        if (part.empty() || part == "." || part == "..") return false;
        begin = end + 1;
    }
    return true;
}

std::string hexDigestOf(const std::string& bytes) {
    MD5 md5;
    md5.update(bytes);
    std::string hex;
    md5.final(hex, true);
    return hex;
}

// Both strings are taken by value because they are upper-cased in place, so "ab3F" equals "AB3f".
bool sameHex(std::string a, std::string b) {
    const auto upper = [](std::string& s) {
        // The unsigned char parameter matters: toupper is undefined for negative char values.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    };
    upper(a);
    upper(b);
    return a == b;
}

// A meta line's size counts progress only; where the line also carries the
// digest (our map tool writes both), the size and the digest check the bytes.
bool matchesEntry(const FileMap::FileInfo& info, const std::string& bytes) {
    // Without a digest any bytes pass, whatever their size. With one, the size is compared first,
    // which spares hashing a file of the wrong length.
    return info.digest.empty() || (bytes.size() == info.size && sameHex(hexDigestOf(bytes), info.digest));
}

template <class Event, class... Args>
void post(WEventDispatcher* target, Args&&... args) {
    // The event lives on the stack, so a listener must not keep a pointer to it after
    // dispatchEvent returns.
    Event event(std::forward<Args>(args)...);
    target->dispatchEvent(&event);
}

}  // namespace

ResUpdateMan* ResUpdateMan::getInstance() {
    // Made with new and not deleted, so the manager stays valid for loader callbacks until the
    // process ends.
    static ResUpdateMan* const instance = new ResUpdateMan();
    return instance;
}

ResUpdateMan::ResUpdateMan() {
    setResCacheRootDir(AndroidUtils::isExternalWritable() ? AndroidUtils::getExternalCacheDirectory()
                                                          : ClientUtils::getInternalCacheDirectory());
}

ResUpdateMan::~ResUpdateMan() = default;

void ResUpdateMan::addSearchPath(std::vector<std::string>& paths) {
    if (AndroidUtils::isExternalWritable()) {
        const std::string external = AndroidUtils::getExternalCacheDirectory();
        if (!external.empty()) paths.push_back(external);
    }
    const std::string& internal = ClientUtils::getInternalCacheDirectory();
    if (!internal.empty()) paths.push_back(internal);
}

void ResUpdateMan::setResCacheRootDir(const std::string& dir) {
    resCacheRootDir_ = dir;
    // An empty folder gives an empty list path; joining regardless would name "/update.db" at the
    // file system root.
    updateDbPath_ = dir.empty() ? std::string() : dir + "/" + kUpdateDbName;
}

void ResUpdateMan::addResServer(const std::string& url) {
    // Stored with the slash so that getResServerUrl can simply append: "base" and "base/" both
    // give "base/a/b" for the path "a/b". The empty test comes first because back() is undefined
    // on an empty string.
    resServers_.push_back(!url.empty() && url.back() == '/' ? url : url + "/");
}

bool ResUpdateMan::hasResServer() const { return !resServers_.empty(); }

const std::string& ResUpdateMan::getResVersion() const { return FileMap::getMetaFileMD5(); }

std::string ResUpdateMan::getResServerUrl(const std::string& path) const {
    // The draw is inclusive of its bound: [0, size - 1] names every server.
    const size_t index =
        resServers_.size() == 1 ? 0 : static_cast<size_t>(Random::i64RandomUniform(resServers_.size() - 1));
    return resServers_[index] + path;
}

std::string ResUpdateMan::getResCachePath(const std::string& path) const {
    return resCacheRootDir_ + "/" + FileMap::getMapDirPrefix() + path;
}

// --- one download ---

// Every attempt of a file goes to the same URL. A completed download that
// the verifier refuses counts as a failed attempt; a failed cache write ends
// the file at once.
void ResUpdateMan::load(const std::string& name, const std::string& path, bool saveToFile,
                        const ContentHandler& onComplete, const Verifier& verify, const Handler& onFailed,
                        const Handler& onStart) {
    ResLoader* loader = ResLoader::newInstance();
    // The loader has to outlive a failed request because the same object is used for the next
    // attempt. Its deletion is therefore done by hand, in giveUp or after a completed load.
    loader->setAutoDelete(false);
    loader->saveToFile = saveToFile;
    if (saveToFile) loader->savePath = getResCachePath(path) + kPartialSuffix;
    loader->retryCount = 0;
    // Picked once here and captured by the retry handler; calling getResServerUrl per attempt
    // could switch servers halfway.
    const std::string url = getResServerUrl(path);
    const auto giveUp = [this, loader, name, onFailed] {
        // Drops whatever a broken download left under the temporary name. This has to come before
        // the delete, as savePath belongs to the loader.
        std::remove(loader->savePath.c_str());
        delete loader;
        // An empty handler selects the per-file default, which ends the whole update. The meta
        // download passes its own handler, since no update is running yet.
        if (onFailed) {
            onFailed();
        } else {
            onLoadFileFailed(name);
        }
    };
    const auto attemptFailed = [loader, url, giveUp] {
        loader->retryCount += 1;
        // With kMaxAttempts at 3, the first and second failures raise the count to 1 and 2 and ask
        // again; the third makes it 3 and gives up.
        if (loader->retryCount < kMaxAttempts) {
            loader->get(url, "", kDownloadTimeoutSeconds, kDownloadPriority);
        } else {
            giveUp();
        }
    };
    // The listeners stay registered across retries, so a file's start can be reported more than
    // once.
    loader->addEventListener(kEventTypeLoadStart, this, [this, name, onStart](WEvent*) {
        if (onStart) {
            onStart();
        } else {
            onLoadFileStart(name);
        }
    });
    loader->addEventListener(kEventTypeLoadComplete, this, [loader, onComplete, verify, attemptFailed](WEvent*) {
        // An empty verifier accepts any content. The meta file is loaded that way and judged
        // afterwards by checkUpdateList.
        if (verify && !verify(loader->getContent())) {
            attemptFailed();
            return;
        }
        // A copy is needed, because getContent returns a reference into the loader that is deleted
        // next.
        const std::string content = loader->getContent();
        delete loader;
        onComplete(content);
    });
    loader->addEventListener(kEventTypeLoadFailed, this, [attemptFailed](WEvent*) { attemptFailed(); });
    loader->addEventListener(kEventTypeResSaveFailed, this, [giveUp](WEvent*) { giveUp(); });
    loader->get(url, "", kDownloadTimeoutSeconds, kDownloadPriority);
}

// --- the check ---

bool ResUpdateMan::checkUpdate(const std::string& metaDir, const std::string& metaName) {
    if (!hasResServer()) return false;
    post<ResUpdateCheckStartEvent>(this);
    if (!FileMap::isEnabled() || metaName == getResVersion()) {
        post<ResUpdateCompleteEvent>(this, false);
        return true;
    }
    // Tested before the names are joined to a URL or a cache path. The folder may have several
    // parts, the file name just one.
    if (resCacheRootDir_.empty() || !isPlainRelativePath(metaDir, true) || !isPlainRelativePath(metaName, false)) {
        engine::log("error:ResUpdateMan::checkUpdate, no cache folder or unusable meta path, meta=%s/%s",
                    metaDir.c_str(), metaName.c_str());
        post<ResUpdateFailedEvent>(this);
        return true;
    }
    metaDir_ = metaDir;
    metaName_ = metaName;
    metaRelPath_ = metaDir + "/" + metaName;
    // Kept in memory and not saved: the meta file reaches the cache folder in installNewMap, after
    // the files it names have been downloaded.
    load(
        metaRelPath_, metaRelPath_, false, [this](const std::string& content) { onMetaLoaded(content); }, Verifier(),
        [this] { failCheck(); }, [] {});
    return true;
}

// Forgets the meta file before posting, so a listener may call checkUpdate again from within the
// event.
void ResUpdateMan::failCheck() {
    metaDir_.clear();
    metaName_.clear();
    metaRelPath_.clear();
    metaContent_.clear();
    post<ResUpdateFailedEvent>(this);
}

void ResUpdateMan::onMetaLoaded(const std::string& content) {
    metaContent_ = content;
    if (!checkUpdateList()) {
        reset();
        failCheck();
        return;
    }
    if (!toDownloadFiles_.empty()) {
        // Comes before updateFiles because the per-file handlers do nothing while updating_ is
        // false.
        onStartUpdate();
        updateFiles();
    } else {
        cleanLocalCacheFiles(true, false);
    }
}

// For a relative path "m/a/f" this looks at "m", "m/a" and "m/a/f" in turn. Parts that do not
// exist yet pass; the cache root itself is not examined.
bool ResUpdateMan::isSafeCachePath(const std::string& mapPath) const {
    // Below the cache folder, nothing on the way may be a link (or a file
    // where a folder belongs), so every write stays inside it.
    const std::string relative = FileMap::getMapDirPrefix() + mapPath;
    size_t slash = 0;
    while (true) {
        slash = relative.find('/', slash);
        const std::string path = resCacheRootDir_ + "/" + relative.substr(0, slash);
        struct stat info {};
        // lstat reports on a link itself, where stat would follow it and hide it.
        if (::lstat(path.c_str(), &info) == 0) {
            if (S_ISLNK(info.st_mode)) return false;
            if (slash != std::string::npos && !S_ISDIR(info.st_mode)) return false;
        }
        if (slash == std::string::npos) return true;
        ++slash;
    }
}

bool ResUpdateMan::isSafeEntry(const std::string& logicalPath, const FileInfo& info) const {
    // The plain-path tests come first, so a name with ".." is refused before it is joined to a
    // path and looked up on disk.
    return isPlainRelativePath(logicalPath, true) && isPlainRelativePath(info.dir, true) &&
           isPlainRelativePath(info.mappedName, false) && isSafeCachePath(info.getMapPath());
}

bool ResUpdateMan::checkUpdateList() {
    FileMap::Map fresh;
    if (!FileMap::parseMetaFile(metaContent_, fresh) || fresh.empty()) {
        engine::log("error:ResUpdateMan::checkUpdateList, meta file unreadable, meta=%s", metaRelPath_.c_str());
        return false;
    }
    if (!isSafeCachePath(metaRelPath_)) return false;
    // All entries are tested before any member is changed, so one bad name refuses the whole meta
    // file with nothing queued.
    for (const auto& entry : fresh) {
        if (!isSafeEntry(entry.first, entry.second)) {
            engine::log("error:ResUpdateMan::checkUpdateList, unsafe path, file=%s", entry.first.c_str());
            return false;
        }
    }
    // Copied in full here, because the loop below strips fresh down to the added files.
    newMap_ = fresh;
    loadUpdatedFileList();
    std::set<std::string> queued;
    const auto queue = [this, &queued](const std::string& logicalPath, const FileInfo& info) {
        const std::string mapPath = info.getMapPath();
        // Several logical paths may share one stored file. It is then queued under the first of
        // them, and its size is counted once.
        if (queued.count(mapPath) != 0) return;
        // A file listed as downloaded is fetched again when its cached copy
        // is gone or damaged.
        if (updatedFiles_.count(mapPath) != 0) {
            if (hasValidCachedFile(info)) return;
            updatedFiles_.erase(mapPath);
        }
        toDownloadFiles_[logicalPath] = info;
        queued.insert(mapPath);
        toDownloadSize_ += info.size;
    };
    for (const auto& current : FileMap::getFileMap()) {
        const auto found = fresh.find(current.first);
        if (found == fresh.end()) {
            // The new map no longer has this logical path. Its stored file is just noted here and
            // removed after the new map is installed.
            staleFiles_.insert(current.second.getMapPath());
            continue;
        }
        if (found->second.mappedName != current.second.mappedName) queue(found->first, found->second);
        // Erased after queue has run, since queue is handed references into this entry.
        fresh.erase(found);
    }
    // What is left in fresh has no counterpart in the map in force.
    for (const auto& added : fresh) queue(added.first, added.second);
    toDownloadFileNum_ = static_cast<uint32_t>(toDownloadFiles_.size());
    return true;
}

bool ResUpdateMan::hasValidCachedFile(const FileInfo& info) const {
    std::string bytes;
    if (!CommonUtils::readFile(getResCachePath(info.getMapPath()), bytes)) return false;
    return matchesEntry(info, bytes);
}

// A missing or unreadable list counts as empty, which costs repeated downloads but no failure. The
// lines serve as lookup keys and are not opened as paths, so they are not checked here.
void ResUpdateMan::loadUpdatedFileList() {
    std::string text;
    if (!CommonUtils::readFile(updateDbPath_, text) || !FileMap::openEnvelope(text)) return;
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        // An empty line ends the list: for "\n" the first end is 0, so nothing is inserted.
        // "a\nb\n" gives "a" and "b", then begin reaches the size, 4.
        if (end == begin) break;
        updatedFiles_.insert(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

bool ResUpdateMan::saveUpdatedFileList() {
    std::string text;
    for (const std::string& mapPath : updatedFiles_) text += mapPath + "\n";
    if (text.empty()) text = "\n";  // an envelope needs a payload; an empty line ends the list
    return FileMap::sealEnvelope(text) && CommonUtils::writeFile(updateDbPath_, text);
}

// --- the downloads ---

void ResUpdateMan::onStartUpdate() {
    if (updating_) return;
    updating_ = true;
    post<ResUpdateStartEvent>(this);
}

// Called at the start and again after each finished file. With six files, four start at once, each
// of the next two completions starts another, and the last completion finds both maps empty and
// ends the update.
void ResUpdateMan::updateFiles() {
    while (!toDownloadFiles_.empty() && downloadingFiles_.size() < kMaxDownloads) {
        const auto first = toDownloadFiles_.begin();
        // Key and entry are copied because erase invalidates the iterator, and the callbacks need
        // them long after.
        const std::string logicalPath = first->first;
        const FileInfo info = first->second;
        downloadingFiles_[logicalPath] = info;
        toDownloadFiles_.erase(first);
        load(
            logicalPath, info.getMapPath(), true,
            [this, logicalPath, info](const std::string&) { onFileLoaded(logicalPath, info.getMapPath()); },
            [this, info](const std::string& content) { return acceptDownload(info, content); }, Handler(), Handler());
    }
    if (toDownloadFiles_.empty() && downloadingFiles_.empty()) onFinishUpdate(true);
}

// Runs as the verifier in load, so returning false uses up one attempt. The temporary name has to
// match the savePath built there.
bool ResUpdateMan::acceptDownload(const FileInfo& info, const std::string& content) {
    const std::string finalPath = getResCachePath(info.getMapPath());
    const std::string partialPath = finalPath + kPartialSuffix;
    if (!matchesEntry(info, content)) {
        engine::log("error:ResUpdateMan, downloaded file refused, file=%s, size=%zu, expected=%u%s",
                    info.getMapPath().c_str(), content.size(), info.size,
                    content.size() == info.size ? ", digest differs" : "");
        std::remove(partialPath.c_str());
        return false;
    }
    // Renaming within one folder replaces the target in a single step, so a half-written file does
    // not appear under the final name.
    if (std::rename(partialPath.c_str(), finalPath.c_str()) != 0) {
        engine::log("error:ResUpdateMan, cannot move download into place, file=%s", finalPath.c_str());
        std::remove(partialPath.c_str());
        return false;
    }
    return true;
}

void ResUpdateMan::onFileLoaded(const std::string& logicalPath, const std::string& mapPath) {
    // Downloads still in flight when an update ended are kept in the cache
    // but change nothing, in a later update neither.
    const auto found = downloadingFiles_.find(logicalPath);
    if (!updating_ || found == downloadingFiles_.end() || found->second.getMapPath() != mapPath) return;
    downloadedFileNum_ += 1;
    downloadedSize_ += found->second.size;
    updatedFiles_.insert(found->second.getMapPath());
    downloadingFiles_.erase(found);
    // Announced before updateFiles, which may finish the update and post the final event.
    onLoadFileComplete(logicalPath);
    updateFiles();
}

void ResUpdateMan::onLoadFileStart(const std::string& file) {
    if (updating_) post<ResUpdateFileStartEvent>(this, file);
}

void ResUpdateMan::onLoadFileComplete(const std::string& file) {
    if (updating_) post<ResUpdateFileCompleteEvent>(this, file);
}

void ResUpdateMan::onLoadFileFailed(const std::string& file) {
    if (!updating_) return;
    post<ResUpdateFileFailedEvent>(this, file);
    onFinishUpdate(false);
}

// --- the end ---

void ResUpdateMan::onFinishUpdate(bool success) {
    if (!updating_) return;
    // Cleared first, so file results arriving from now on are ignored and a second call returns at
    // once.
    updating_ = false;
    if (success && installNewMap()) {
        cleanLocalCacheFiles(true, true);
        return;
    }
    // Has to precede the cleanup, whose reset empties updatedFiles_.
    saveUpdatedFileList();
    cleanLocalCacheFiles(false, false);
}

// Writes the meta file, checks that the new map can load (every stored file
// it names can be found), and only then replaces the version file, which puts
// the new map in force. When the map does not come up, the old version file
// returns and so does the old map.
bool ResUpdateMan::installNewMap() {
    if (!CommonUtils::writeFile(getResCachePath(metaRelPath_), metaContent_)) return false;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Purged before the lookups below, so they are not answered from entries cached before the
    // downloads.
    files->purgeCachedEntries();
    for (const auto& entry : newMap_) {
        // Looked up by relative path through the engine, not in the cache folder alone: unchanged
        // files were not downloaded and may lie elsewhere.
        if (!files->isFileExist(FileMap::getMapDirPrefix() + entry.second.getMapPath())) {
            engine::log("error:ResUpdateMan, new map names a missing file, file=%s", entry.first.c_str());
            return false;
        }
    }
    const std::string versionPath = getResCachePath(settings::kFileMapMetaMD5FileRelPath);
    // Holds the sealed bytes as read, so they can be written back without sealing again.
    std::string previous;
    const bool hadPrevious = CommonUtils::readFile(versionPath, previous);
    // For the folder "meta" and the name "v2" the text is "meta v2" and a line end, sealed before
    // it is written.
    std::string version = metaDir_ + " " + metaName_ + "\n";
    if (!FileMap::sealEnvelope(version) || !CommonUtils::writeFile(versionPath, version)) return false;
    if (FileMap::init()) return true;
    engine::log("error:ResUpdateMan, new map does not load, meta=%s", metaRelPath_.c_str());
    if (hadPrevious) {
        CommonUtils::writeFile(versionPath, previous);
    } else {
        CommonUtils::rmFile(versionPath);
    }
    // Loads again from the restored version file, as the failed attempt above was made with the
    // new one.
    FileMap::init();
    return false;
}

void ResUpdateMan::cleanLocalCacheFiles(bool success, bool updated) {
    // The state is cleared before the event, so a listener may start the
    // next check at once.
    if (!success) {
        reset();
        post<ResUpdateFailedEvent>(this);
        return;
    }
    CommonUtils::rmFile(updateDbPath_);
    // Only once the new map is in force: until then the map in force still
    // reads them. A stored file the new map also names stays.
    if (updated) {
        std::set<std::string> inUse;
        for (const auto& entry : FileMap::getFileMap()) inUse.insert(entry.second.getMapPath());
        for (const std::string& mapPath : staleFiles_) {
            // These paths come from the earlier map, which did not pass through isSafeEntry, so
            // they are tested before anything is deleted.
            if (inUse.count(mapPath) == 0 && isPlainRelativePath(mapPath, true) && isSafeCachePath(mapPath)) {
                CommonUtils::rmFile(getResCachePath(mapPath));
            }
        }
    }
    // Listeners of the final event therefore read both sizes as 0, while the two file counts keep
    // their values.
    reset();
    post<ResUpdateCompleteEvent>(this, updated);
}

void ResUpdateMan::reset() {
    metaDir_.clear();
    metaName_.clear();
    metaRelPath_.clear();
    metaContent_.clear();
    updatedFiles_.clear();
    newMap_.clear();
    toDownloadFiles_.clear();
    downloadingFiles_.clear();
    staleFiles_.clear();
    toDownloadSize_ = 0;
    downloadedSize_ = 0;
}

}  // namespace kzq
