// The engine's zip reader over archives written here with libzip.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/ZipFile.h"
#include "engine/testing/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::ZipFile;

struct Entry {
    std::string name;
    std::string data;
    bool stored;
};

// Returns void because the fatal ASSERT macros need it. They leave only this function, so callers
// wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well. ZIP_TRUNCATE drops an archive already
// at the path, which lets a test replace the one from SetUp.
void writeZip(const std::string& path, const std::vector<Entry>& entries, const std::vector<std::string>& folders) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr) << error;
    for (const std::string& folder : folders) ASSERT_GE(zip_dir_add(archive, folder.c_str(), 0), 0);
    for (const Entry& entry : entries) {
        // With a last argument of 0 libzip neither copies nor frees the buffer. The bytes are read
        // when zip_close writes the archive, so the entries must outlive that call.
        zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, 0);
        ASSERT_GE(index, 0);
        ASSERT_EQ(zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                           entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0),
                  0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

// Returns "<null>" for a null result, so a missing or unreadable entry can be told apart from an
// empty one, which gives "".
std::string dataOf(ZipFile& zipFile, const std::string& name, int64_t* size = nullptr) {
    int64_t length = -1;
    std::unique_ptr<unsigned char[]> bytes(zipFile.getFileData(name, &length));
    // Copied out before the null check so that tests can also see the size reported for a failed
    // read.
    if (size != nullptr) *size = length;
    if (!bytes) return "<null>";
    return std::string(reinterpret_cast<const char*>(bytes.get()), static_cast<size_t>(length));
}

class ZipFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 3013 bytes, nearly all one repeated letter, so the deflated form is far shorter than the
        // content and a mix-up of the two sizes would show.
        text_ = std::string(3000, 'a') + "deflated text";
        ASSERT_NO_FATAL_FAILURE(writeZip(path_,
                                         {{"assets/a.txt", text_, false},
                                          {"assets/img/b.png", "\x89PNG stored bytes", true},
                                          {"assets/empty.txt", "", false},
                                          {"classes.dex", "outside the assets", false}},
                                         {"assets/dir/"}));
    }

    testsupport::TempDir dir_;
    // Must stay below dir_: members are initialised in declaration order, and this one uses dir_.
    std::string path_ = dir_.file("app.apk");
    std::string text_;
};

TEST_F(ZipFileTest, FilterListsOnlyEntriesUnderThePrefix) {
    ZipFile zipFile(path_, "assets/");
    ASSERT_TRUE(zipFile.isOpen());
    struct Case {
        const char* name;
        bool exists;
    };
    // Names keep their prefix and match case exactly. The folder entry is not listed, with or
    // without its slash, although it lies under the prefix.
    const Case cases[] = {{"assets/a.txt", true}, {"assets/img/b.png", true}, {"assets/empty.txt", true},
                          {"classes.dex", false}, {"a.txt", false},           {"assets/dir/", false},
                          {"assets/dir", false},  {"assets/A.txt", false},    {"", false}};
    for (const Case& c : cases) EXPECT_EQ(zipFile.fileExists(c.name), c.exists) << c.name;
    EXPECT_EQ(dataOf(zipFile, "classes.dex"), "<null>");

    ZipFile everything(path_);
    EXPECT_TRUE(everything.fileExists("classes.dex"));
    EXPECT_EQ(dataOf(everything, "classes.dex"), "outside the assets");
}

TEST_F(ZipFileTest, ReadsStoredDeflatedAndEmptyEntries) {
    ZipFile zipFile(path_, "assets/");
    int64_t size = -1;
    EXPECT_EQ(dataOf(zipFile, "assets/a.txt", &size), text_);
    EXPECT_EQ(size, static_cast<int64_t>(text_.size()));
    EXPECT_EQ(dataOf(zipFile, "assets/img/b.png"), "\x89PNG stored bytes");
    // An empty entry is a non-null array of length 0.
    EXPECT_EQ(dataOf(zipFile, "assets/empty.txt", &size), "");
    EXPECT_EQ(size, 0);
    EXPECT_EQ(dataOf(zipFile, "assets/missing.txt", &size), "<null>");
    EXPECT_EQ(size, 0);
}

TEST_F(ZipFileTest, DamagedEntryIsRefusedByItsChecksum) {
    const std::string stored = "stored payload whose checksum is kept in the archive";
    ASSERT_NO_FATAL_FAILURE(writeZip(path_, {{"assets/s.bin", stored, true}, {"assets/ok.bin", "fine", true}}, {}));
    std::string bytes = testsupport::slurp(path_);
    // The payload can be found in the raw file only because the entry is stored; deflated bytes
    // would not match the text.
    const size_t at = bytes.find(stored);
    ASSERT_NE(at, std::string::npos);
    // Flips one bit, turning the "r" of "stored" into "R". The length and all offsets stay the
    // same, so the archive still opens and only the checksum disagrees.
    bytes[at + 3] ^= 0x20;
    testsupport::putFile(path_, bytes);

    engine::testing::LogCapture log;
    ZipFile zipFile(path_, "assets/");
    EXPECT_EQ(dataOf(zipFile, "assets/s.bin"), "<null>");
    EXPECT_TRUE(log.contains("error:ZipFile::getFileData, cannot read, name=assets/s.bin"));
    EXPECT_EQ(dataOf(zipFile, "assets/ok.bin"), "fine");  // the rest stays readable
}

TEST_F(ZipFileTest, NoArchiveGivesAReaderWithoutEntries) {
    testsupport::putFile(dir_.file("plain.txt"), "not a zip archive at all");
    // A zip's central directory sits at the end of the file, so the first 40 bytes alone hold no
    // list of entries.
    const std::string truncated = testsupport::slurp(path_).substr(0, 40);
    testsupport::putFile(dir_.file("cut.apk"), truncated);
    for (const std::string& path :
         {dir_.file("plain.txt"), dir_.file("cut.apk"), dir_.file("missing.apk"), std::string()}) {
        SCOPED_TRACE(path);
        // Created anew for each path and before the reader, so it catches the constructor's
        // message and counts for this path alone.
        engine::testing::LogCapture log;
        ZipFile zipFile(path, "assets/");
        EXPECT_FALSE(zipFile.isOpen());
        EXPECT_FALSE(zipFile.fileExists("assets/a.txt"));
        EXPECT_EQ(dataOf(zipFile, "assets/a.txt"), "<null>");
        // Counted after the lookups, so it also shows that they do not log the open failure again.
        EXPECT_EQ(log.count("error:ZipFile::ZipFile, cannot open"), 1u);
    }
}

TEST_F(ZipFileTest, ThreadsReadTheSameArchiveTogether) {
    ZipFile zipFile(path_, "assets/");
    constexpr int kThreads = 8;
    constexpr int kReads = 50;
    // One int per thread, so no two threads write the same element; vector<bool> would pack
    // neighbours into shared bytes.
    std::vector<int> good(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while threads run. The rest is
        // captured by reference and must outlive the joins below.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kReads; ++i) {
                // Neighbouring threads start on different entries: thread 0 begins with the text
                // and thread 1 with the image, and each then alternates, making 25 reads of
                // either.
                const bool text = (i + t) % 2 == 0;
                const std::string got = dataOf(zipFile, text ? "assets/a.txt" : "assets/img/b.png");
                good[t] += got == (text ? text_ : std::string("\x89PNG stored bytes")) ? 1 : 0;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // Checked after the joins, when no thread writes the counts any more; a single wrong read
    // leaves a count below 50.
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(good[t], kReads) << "thread " << t;
}

}  // namespace
