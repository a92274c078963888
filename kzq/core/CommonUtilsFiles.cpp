// The file and directory helpers of CommonUtils.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "kzq/core/CommonUtils.h"
#include "kzq/core/StringFormat.h"

namespace kzq {
namespace {

constexpr mode_t kDirMode = 0755;
constexpr mode_t kNewFileMode = 0666;  // as fopen creates files; the umask applies
constexpr size_t kCopyBlockBytes = 4194304;
// Temporary names stay below NAME_MAX even for long file names.
constexpr size_t kMaxTempStemChars = 200;
constexpr int kTempNameAttempts = 100;

// Closes a stdio file on every path.
struct FileCloser {
    void operator()(FILE* file) const {
        if (file != nullptr) std::fclose(file);
    }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// Closes a descriptor on every path unless released.
class FdGuard {
public:
    explicit FdGuard(int fd) : fd_(fd) {}
    ~FdGuard() {
        if (fd_ >= 0) ::close(fd_);
    }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    int get() const { return fd_; }
    // Closes now and reports whether close succeeded.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The size by seeking to the end, the position left at the start again; -1
// when the file cannot be sized (or is a directory, whose "size" means nothing).
int64_t sizeOfOpenFile(FILE* file) {
    struct stat st {};
    if (::fstat(fileno(file), &st) != 0 || S_ISDIR(st.st_mode)) return -1;
    if (fseeko(file, 0, SEEK_END) != 0) return -1;
    const off_t size = ftello(file);
    if (size < 0 || fseeko(file, 0, SEEK_SET) != 0) return -1;
    return static_cast<int64_t>(size);
}

// Reads exactly len bytes at the current position; false when a read returns
// nothing first.
bool readFully(FILE* file, unsigned char* out, int64_t len) {
    int64_t done = 0;
    while (done < len) {
        const size_t got = std::fread(out + done, 1, static_cast<size_t>(len - done), file);
        if (got == 0) return false;
        done += static_cast<int64_t>(got);
    }
    return true;
}

bool writeAllToFd(int fd, const char* data, size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}

bool writeAllToFile(FILE* file, const unsigned char* data, size_t length) {
    while (length > 0) {
        const size_t written = std::fwrite(data, 1, length, file);
        if (written == 0) return false;
        data += written;
        length -= written;
    }
    return true;
}

// Makes the rename itself durable. File systems that cannot sync a directory
// say EINVAL; the rename has happened all the same.
bool syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    FdGuard guard(fd);
    if (::fsync(fd) != 0 && errno != EINVAL) return false;
    return guard.close();
}

// The folder (with its "/", empty for none) and the name of path.
void splitFolder(const std::string& path, std::string& dir, std::string& name) {
    const size_t slash = path.rfind('/');
    dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

// The pid of a temporary name ".<stem>.<pid>.<n>.tmp" for this stem; -1 when
// the name is not one.
long tempNamePid(const std::string& entry, const std::string& stem) {
    const std::string head = "." + stem + ".";
    const std::string tail = ".tmp";
    if (entry.size() <= head.size() + tail.size() || entry.compare(0, head.size(), head) != 0 ||
        entry.compare(entry.size() - tail.size(), tail.size(), tail) != 0) {
        return -1;
    }
    const std::string middle = entry.substr(head.size(), entry.size() - head.size() - tail.size());
    const size_t dot = middle.find('.');
    if (dot == 0 || dot == std::string::npos || dot + 1 == middle.size()) return -1;
    const std::string pid = middle.substr(0, dot);
    const std::string counter = middle.substr(dot + 1);
    const auto digitsOnly = [](const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; };
    if (!digitsOnly(pid) || !digitsOnly(counter) || pid.size() > 18) return -1;
    return std::stol(pid);
}

// Opens a fresh hidden file next to the target: ".<name>.<pid>.<n>.tmp". The
// leading dot keeps it out of directory walks; it is never read by name.
int openTempBeside(const std::string& dir, const std::string& name, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    const std::string stem = name.substr(0, kMaxTempStemChars);
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        tempPath = dir + stringFormat(".%s.%ld.%u.tmp", stem.c_str(), static_cast<long>(::getpid()), counter++);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool writeTempAndRename(const std::string& path, const std::string& data) {
    std::string dir;
    std::string name;
    splitFolder(path, dir, name);
    if (name.empty()) return false;

    std::string tempPath;
    const int fd = openTempBeside(dir, name, tempPath);
    if (fd < 0) return false;
    FdGuard guard(fd);
    // A replaced file keeps its permissions, as rewriting it in place would.
    struct stat old {};
    bool ok = true;
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && writeAllToFd(fd, data.data(), data.size());
    ok = ok && ::fsync(fd) == 0;
    ok = guard.close() && ok;
    ok = ok && ::rename(tempPath.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tempPath.c_str());
        return false;
    }
    return syncDirectory(dir.empty() ? "." : dir);
}

}  // namespace

bool CommonUtils::isFileExist(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool CommonUtils::isDirExist(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int64_t CommonUtils::getFileSize(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return static_cast<int64_t>(st.st_size);
}

int64_t CommonUtils::getDirSize(const std::string& dir) {
    std::vector<std::string> files;
    if (!traverseDir(dir, files)) return 0;
    int64_t total = 0;
    for (const std::string& file : files) total += getFileSize(file);
    return total;
}

bool CommonUtils::traverseDir(const std::string& dir, std::vector<std::string>& files) {
    DIR* listing = ::opendir(dir.c_str());
    if (listing == nullptr) {
        std::fprintf(stderr, "traverse dir %s failed\n", dir.c_str());
        return false;
    }
    bool ok = true;
    while (const dirent* entry = ::readdir(listing)) {
        if (entry->d_name[0] == '.') continue;
        const std::string path = dir + "/" + entry->d_name;
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            if (!traverseDir(path, files)) {
                ok = false;
                break;
            }
        } else if (S_ISREG(st.st_mode)) {
            files.push_back(path);
        } else {
            std::fprintf(stderr, "skip non-regular file %s\n", path.c_str());
        }
    }
    ::closedir(listing);
    return ok;
}

bool CommonUtils::mkdir(const std::string& path) {
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash + 1);
        if (isDirExist(prefix)) continue;
        // Another process may create the same directory meanwhile.
        if (::mkdir(prefix.c_str(), kDirMode) != 0 && !isDirExist(prefix)) return false;
    }
    return true;
}

bool CommonUtils::copyFile(const std::string& from, const std::string& to) {
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[kCopyBlockBytes]);
    if (!buffer || !mkdir(to)) return false;
    FilePtr source(std::fopen(from.c_str(), "rb"));
    if (!source) return false;
    FilePtr destination(std::fopen(to.c_str(), "wb+"));
    if (!destination) return false;
    for (;;) {
        const size_t got = std::fread(buffer.get(), 1, kCopyBlockBytes, source.get());
        if (got == 0) break;
        if (!writeAllToFile(destination.get(), buffer.get(), got)) return false;
    }
    if (!std::feof(source.get()) || std::ferror(source.get())) return false;
    return std::fclose(destination.release()) == 0;
}

bool CommonUtils::writeFile(const std::string& path, const std::string& data) {
    if (!mkdir(path)) return false;
    return writeTempAndRename(path, data);
}

bool CommonUtils::readFile(const std::string& path, std::string& data, int64_t maxBytes) {
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    const int64_t size = sizeOfOpenFile(file.get());
    if (size < 0 || (maxBytes >= 0 && size > maxBytes)) return false;
    try {
        std::string bytes(static_cast<size_t>(size), '\0');
        if (!readFully(file.get(), reinterpret_cast<unsigned char*>(&bytes[0]), size)) return false;
        data.swap(bytes);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}

unsigned char* CommonUtils::readFile(const std::string& path, int64_t& size) {
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) return nullptr;
    const int64_t fileSize = sizeOfOpenFile(file.get());
    if (fileSize < 0) return nullptr;
    std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[static_cast<size_t>(fileSize)]);
    if (!bytes || !readFully(file.get(), bytes.get(), fileSize)) return nullptr;
    size = fileSize;
    return bytes.release();
}

bool CommonUtils::preadFile(const std::string& path, int64_t offset, void* buf, int64_t len) {
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    const int64_t size = sizeOfOpenFile(file.get());
    if (size < 0 || offset < 0 || len < 0 || offset >= size || len > size - offset) return false;
    if (fseeko(file.get(), static_cast<off_t>(offset), SEEK_SET) != 0) return false;
    return readFully(file.get(), static_cast<unsigned char*>(buf), len);
}

unsigned char* CommonUtils::preadFile(const std::string& path, int64_t offset, int64_t len, int64_t& outLen) {
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) return nullptr;
    const int64_t size = sizeOfOpenFile(file.get());
    if (size < 0 || offset < 0 || offset >= size) return nullptr;
    if (len < 0 || len > size - offset) len = size - offset;
    if (fseeko(file.get(), static_cast<off_t>(offset), SEEK_SET) != 0) return nullptr;
    std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[static_cast<size_t>(len)]);
    if (!bytes || !readFully(file.get(), bytes.get(), len)) return nullptr;
    outLen = len;
    return bytes.release();
}

bool CommonUtils::rmFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

int CommonUtils::removeStaleTempFiles(const std::string& path) {
    std::string dir;
    std::string name;
    splitFolder(path, dir, name);
    if (name.empty()) return 0;
    const std::string stem = name.substr(0, kMaxTempStemChars);
    DIR* listing = ::opendir(dir.empty() ? "." : dir.c_str());
    if (listing == nullptr) return 0;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(listing)) {
        const long pid = tempNamePid(entry->d_name, stem);
        if (pid >= 0 && pid != static_cast<long>(::getpid())) stale.push_back(dir + entry->d_name);
    }
    ::closedir(listing);
    int removed = 0;
    for (const std::string& temp : stale) {
        struct stat st {};
        if (::lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(temp.c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace kzq
