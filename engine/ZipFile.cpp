/*
 * The constructor copies the matching entries' names, indexes and sizes into entries_, which
 * nothing changes afterwards, so lookups need no lock. getFileData finds the entry there,
 * allocates its buffer, and only then takes readMutex_ to open and read the entry from the shared
 * archive_. When the archive does not open, entries_ stays empty and every lookup misses before
 * the null archive_ could be used.
 */
#include "engine/ZipFile.h"

#include <zip.h>

#include <memory>
#include <new>

#include "engine/Log.h"

namespace engine {
namespace {

struct EntryCloser {
    void operator()(zip_file_t* file) const {
        if (file != nullptr) zip_fclose(file);
    }
};

// Reads exactly size bytes and then checks that the entry ends there, which is
// when libzip verifies the entry's checksum.
bool readEntry(zip_file_t* file, unsigned char* out, int64_t size) {
    // One zip_fread may give fewer bytes than asked, so the loop carries on from done. A 0 before
    // size bytes means the entry is shorter than listed and counts as a failure.
    int64_t done = 0;
    while (done < size) {
        const zip_int64_t got = zip_fread(file, out + done, static_cast<zip_uint64_t>(size - done));
        if (got <= 0) return false;
        done += got;
    }
    unsigned char probe = 0;
    return zip_fread(file, &probe, 1) == 0;
}

}  // namespace

ZipFile::ZipFile(const std::string& zipPath, const std::string& filter) {
    int error = 0;
    archive_ = zip_open(zipPath.c_str(), ZIP_RDONLY, &error);
    if (archive_ == nullptr) {
        log("error:ZipFile::ZipFile, cannot open, path=%s, code=%d", zipPath.c_str(), error);
        return;
    }
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive_, static_cast<zip_uint64_t>(i), 0, &stat) != 0) continue;
        if ((stat.valid & (ZIP_STAT_NAME | ZIP_STAT_SIZE)) != (ZIP_STAT_NAME | ZIP_STAT_SIZE)) continue;
        const std::string name = stat.name;
        // An empty filter matches every name; a name shorter than the filter matches none.
        if (name.compare(0, filter.size(), filter) != 0) continue;
        if (!name.empty() && name.back() == '/') continue;  // a folder, not a file
        // Of entries with the same name the last one wins.
        entries_[name] = Entry{i, static_cast<int64_t>(stat.size)};
    }
}

ZipFile::~ZipFile() {
    if (archive_ != nullptr) zip_discard(archive_);
}

bool ZipFile::fileExists(const std::string& name) const { return entries_.count(name) != 0; }

unsigned char* ZipFile::getFileData(const std::string& name, int64_t* size) {
    if (size != nullptr) *size = 0;
    const auto found = entries_.find(name);
    if (found == entries_.end()) return nullptr;
    const Entry entry = found->second;
    if (entry.size < 0) return nullptr;
    // The extra byte keeps the array real for an entry of size 0, so an empty file gives a
    // non-null pointer, unlike a failure. It is neither set nor counted in size.
    std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[static_cast<size_t>(entry.size) + 1]);
    if (!bytes) {
        log("error:ZipFile::getFileData, out of memory, name=%s, size=%lld", name.c_str(),
            static_cast<long long>(entry.size));
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(readMutex_);
    // Declared after the lock and so destroyed before it: the entry is closed while the archive is
    // still held.
    std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen_index(archive_, static_cast<zip_uint64_t>(entry.index), 0));
    if (!file || !readEntry(file.get(), bytes.get(), entry.size)) {
        log("error:ZipFile::getFileData, cannot read, name=%s", name.c_str());
        return nullptr;
    }
    if (size != nullptr) *size = entry.size;
    return bytes.release();
}

}  // namespace engine
