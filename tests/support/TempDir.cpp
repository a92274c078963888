/*
 * Gives a test its own directory on disk, with helpers to fill, read and list it. The constructor
 * creates the directory and the destructor deletes it with its contents. Reading or listing a path
 * that cannot be opened gives an empty result, while a failed write fails the test.
 */
#include "support/TempDir.h"

#include <dirent.h>
#include <ftw.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace testsupport {
namespace {

// A result other than zero ends the nftw walk, so the first entry that cannot be removed stops the
// clean-up.
int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

}  // namespace

TempDir::TempDir() {
    std::string pattern = ::testing::TempDir() + "kzqfiles.XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer with its own
    // terminating zero.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = ::mkdtemp(buffer.data());
    if (made == nullptr) {
        ADD_FAILURE() << "mkdtemp failed for " << pattern;
        // path_ stays empty, which tells the destructor that there is nothing to delete.
        return;
    }
    path_ = made;
}

TempDir::~TempDir() {
    // FTW_DEPTH visits a directory after its contents, as remove() takes only empty ones; FTW_PHYS
    // does not follow symbolic links, so their targets stay.
    if (!path_.empty()) ::nftw(path_.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

std::vector<std::string> TempDir::namesIn(const std::string& dir) {
    std::vector<std::string> names;
    DIR* listing = ::opendir(dir.c_str());
    if (listing == nullptr) return names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(listing);
    // readdir promises no order, so sorting makes the list comparable.
    std::sort(names.begin(), names.end());
    return names;
}

void putFile(const std::string& path, const std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    ASSERT_EQ(std::fclose(file), 0);
}

std::string slurp(const std::string& path) {
    std::string bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return bytes;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) bytes.append(buffer, got);
    std::fclose(file);
    return bytes;
}

// Each record is a length byte, the tag, a little-endian counter and four noise bytes, so one
// tagged "exp" takes 1 + 3 + 4 + 4 = 12 bytes. The same length and seed give the same bytes.
std::string recordLikeBytes(size_t length, uint32_t seed) {
    std::mt19937 noise(seed);
    static const char* const kTags[] = {"coins", "level", "exp", "bets", "slot", "freeSpins", "tasks"};
    std::string bytes;
    bytes.reserve(length + 32);
    uint32_t counter = 0;
    while (bytes.size() < length) {
        const char* tag = kTags[noise() % 7];
        bytes.push_back(static_cast<char>(std::char_traits<char>::length(tag)));
        bytes += tag;
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<char>((counter >> (8 * k)) & 0xff));
        const uint32_t value = noise();
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<char>(value >> (8 * k)));
        ++counter;
    }
    // The last record usually overshoots and is cut here to the exact length.
    bytes.resize(length);
    return bytes;
}

}  // namespace testsupport
