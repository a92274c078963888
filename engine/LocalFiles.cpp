/*
 * Reads whole files and replaces them through POSIX and C calls, reporting failure as an empty
 * result or false. A write makes the missing folders, fills a temporary file beside the target,
 * flushes it and renames it over the target, so a reader opening the path finds either the old
 * content or the new.
 */
#include "engine/LocalFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr size_t kReadChunk = 64 * 1024;

bool writeAll(int fd, const uint8_t* bytes, size_t size) {
    // write may take fewer bytes than asked, so the rest is offered again; a call interrupted by a
    // signal is simply repeated.
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// "a/b.txt" gives "a", "/b.txt" gives "/" and "b.txt" gives "", which callers take as no folder to
// create.
std::string parentOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

bool LocalFiles::isRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool LocalFiles::isDirectory(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

Data LocalFiles::readAll(const std::string& path) {
    if (!isRegularFile(path)) return Data();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return Data();
    std::vector<uint8_t> bytes;
    // Read to the end rather than trusting the size, which may change while we read.
    for (;;) {
        const size_t old = bytes.size();
        bytes.resize(old + kReadChunk);
        const size_t n = std::fread(bytes.data() + old, 1, kReadChunk, file);
        bytes.resize(old + n);
        // A short read means the end or an error, which ferror tells apart below. A file of
        // exactly 64 KiB takes a second read that returns 0.
        if (n < kReadChunk) break;
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return Data();
    return Data(std::move(bytes));
}

bool LocalFiles::writeAtomically(const std::string& path, const uint8_t* bytes, size_t size) {
    if (path.empty() || path.back() == '/') {
        log("error:LocalFiles::writeAtomically, not a file path, path=%s", path.c_str());
        return false;
    }
    const std::string folder = parentOf(path);
    if (!folder.empty() && !createDirectories(folder)) {
        log("error:LocalFiles::writeAtomically, cannot create folder, folder=%s", folder.c_str());
        return false;
    }
    // Made in the target's folder because rename cannot move a file across file systems. mkstemp
    // writes the chosen name back into temp, which the rename and unlink then use.
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        log("error:LocalFiles::writeAtomically, cannot create temporary file, path=%s, errno=%d", path.c_str(), errno);
        return false;
    }
    bool ok = writeAll(fd, bytes, size) && ::fsync(fd) == 0;
    // close comes first in the condition so that the descriptor is released even when the write
    // failed; its own error also counts as a failure.
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        log("error:LocalFiles::writeAtomically, write failed, path=%s, errno=%d", path.c_str(), errno);
        ::unlink(temp.c_str());
    }
    return ok;
}

bool LocalFiles::createDirectories(const std::string& folder) {
    if (folder.empty()) return false;
    if (isDirectory(folder)) return true;
    // The trailing slash is cut first, as "a/b/" would otherwise give "a/b", the same folder, as
    // its parent. For "/" the parent is empty and the recursion stops.
    const std::string parent = parentOf(folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder);
    if (!parent.empty() && parent != folder && !createDirectories(parent)) return false;
    if (::mkdir(folder.c_str(), 0755) == 0) return true;
    // Another thread or process may have made the folder since the check above; that counts as
    // success unless the name is not a directory.
    return errno == EEXIST && isDirectory(folder);
}

std::string LocalFiles::workingDirectory() {
    std::vector<char> buffer(4096);
    if (::getcwd(buffer.data(), buffer.size()) == nullptr) return "./";
    std::string dir(buffer.data());
    // The result ends in "/" in each case, the "./" fallback included, so a name can be appended
    // directly.
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string LocalFiles::join(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace engine
