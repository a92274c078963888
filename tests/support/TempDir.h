// A fresh folder under the test temporary directory, removed with all its
// contents when the object goes away.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder, without a trailing '/'.
    const std::string& path() const { return path_; }
    // path() + "/" + relative.
    std::string file(const std::string& relative) const { return path_ + "/" + relative; }
    // Every name directly inside dir, hidden ones included, sorted.
    static std::vector<std::string> namesIn(const std::string& dir);

private:
    std::string path_;
};

// Writes bytes to path with plain stdio (no library code), failing the test on error.
void putFile(const std::string& path, const std::string& bytes);
// The whole file by plain stdio; empty when it cannot be read.
std::string slurp(const std::string& path);
// Deterministic bytes that look like a record: repeated field tags and small
// counters mixed with noise, so they compress but not trivially.
std::string recordLikeBytes(size_t length, uint32_t seed);

}  // namespace testsupport
