#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "kzq/core/CommonUtils.h"
#include "support/TempDir.h"

namespace {

using kzq::CommonUtils;
using testsupport::TempDir;

TEST(FileHelperTest, ExistenceAndSizeQueries) {
    TempDir dir;
    testsupport::putFile(dir.file("f.bin"), std::string(1234, 'z'));
    ASSERT_EQ(::mkdir(dir.file("sub").c_str(), 0755), 0);
    struct Case {
        std::string path;
        bool file;
        bool directory;
        int64_t size;
    };
    const Case cases[] = {
        {dir.file("f.bin"), true, false, 1234},
        {dir.file("sub"), false, true, -1},
        {dir.file("missing"), false, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonUtils::isFileExist(c.path), c.file) << c.path;
        EXPECT_EQ(CommonUtils::isDirExist(c.path), c.directory) << c.path;
        if (c.size >= 0) {
            EXPECT_EQ(CommonUtils::getFileSize(c.path), c.size) << c.path;
        }
    }
}

TEST(FileHelperTest, MkdirCreatesEveryPrefixEndingInSlash) {
    TempDir dir;
    EXPECT_TRUE(CommonUtils::mkdir(dir.file("cache/img/")));
    EXPECT_TRUE(CommonUtils::isDirExist(dir.file("cache")));
    EXPECT_TRUE(CommonUtils::isDirExist(dir.file("cache/img")));
    EXPECT_TRUE(CommonUtils::mkdir(dir.file("cache/img/")));  // already there

    EXPECT_TRUE(CommonUtils::mkdir(dir.file("a/b/c.dat")));
    EXPECT_TRUE(CommonUtils::isDirExist(dir.file("a/b")));
    EXPECT_FALSE(CommonUtils::isDirExist(dir.file("a/b/c.dat")));

    const std::vector<std::string> before = TempDir::namesIn(".");
    EXPECT_TRUE(CommonUtils::mkdir("x.dat"));  // no '/': nothing to create
    EXPECT_EQ(TempDir::namesIn("."), before);

    testsupport::putFile(dir.file("plain"), "file, not folder");
    EXPECT_FALSE(CommonUtils::mkdir(dir.file("plain/below/")));
}

TEST(FileHelperTest, TraverseDirSkipsHiddenAndReportsOthers) {
    TempDir dir;
    const std::string d = dir.file("d");
    ASSERT_TRUE(CommonUtils::mkdir(d + "/sub/"));
    ASSERT_TRUE(CommonUtils::mkdir(d + "/.hiddendir/"));
    testsupport::putFile(d + "/.hidden", "h");
    testsupport::putFile(d + "/a.txt", "aaa");
    testsupport::putFile(d + "/sub/b.txt", "bbbbb");
    testsupport::putFile(d + "/.hiddendir/c.txt", "c");
    ASSERT_EQ(::mkfifo((d + "/pipe").c_str(), 0600), 0);

    std::vector<std::string> files = {"kept"};
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(CommonUtils::traverseDir(d, files));
    const std::string err = ::testing::internal::GetCapturedStderr();
    std::sort(files.begin() + 1, files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"kept", d + "/a.txt", d + "/sub/b.txt"}));
    EXPECT_EQ(err, "skip non-regular file " + d + "/pipe\n");
    EXPECT_EQ(CommonUtils::getDirSize(d), 8);

    std::vector<std::string> none;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(CommonUtils::traverseDir(dir.file("nothere"), none));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "traverse dir " + dir.file("nothere") + " failed\n");
    EXPECT_TRUE(none.empty());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(CommonUtils::getDirSize(dir.file("nothere")), 0);
    ::testing::internal::GetCapturedStderr();
}

TEST(FileHelperTest, WriteFileCreatesFoldersReplacesAndLeavesNoTemporary) {
    TempDir dir;
    const std::string path = dir.file("deep/er/file.txt");
    ASSERT_TRUE(CommonUtils::writeFile(path, "first version, longer"));
    ASSERT_TRUE(CommonUtils::writeFile(path, "second"));
    EXPECT_EQ(testsupport::slurp(path), "second");
    EXPECT_EQ(TempDir::namesIn(dir.file("deep/er")), std::vector<std::string>{"file.txt"});

    ASSERT_TRUE(CommonUtils::writeFile(path, ""));
    EXPECT_TRUE(CommonUtils::isFileExist(path));
    EXPECT_EQ(CommonUtils::getFileSize(path), 0);
}

TEST(FileHelperTest, WriteFileKeepsThePermissionsOfTheFileItReplaces) {
    TempDir dir;
    const std::string path = dir.file("private.data");
    testsupport::putFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(CommonUtils::writeFile(path, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(FileHelperTest, WriteFileFailuresKeepTheOldFileWhole) {
    TempDir dir;
    const std::string path = dir.file("save.data");
    const std::string old(10000, 'o');
    ASSERT_TRUE(CommonUtils::writeFile(path, old));

    // A full disk: the file size limit stops the write part-way.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit tight = saved;
    tight.rlim_cur = 4096;
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    const bool wrote = CommonUtils::writeFile(path, std::string(20000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(wrote);
    EXPECT_EQ(testsupport::slurp(path), old);
    EXPECT_EQ(TempDir::namesIn(dir.path()), std::vector<std::string>{"save.data"});

    // A folder in the way of the target, and a file in the way of a folder.
    ASSERT_TRUE(CommonUtils::mkdir(dir.file("adir/")));
    EXPECT_FALSE(CommonUtils::writeFile(dir.file("adir"), "x"));
    EXPECT_FALSE(CommonUtils::writeFile(dir.file("save.data/inner"), "x"));
    EXPECT_FALSE(CommonUtils::writeFile(dir.file("trailing/"), "x"));
    EXPECT_EQ(testsupport::slurp(path), old);
    EXPECT_EQ(TempDir::namesIn(dir.path()), (std::vector<std::string>{"adir", "save.data", "trailing"}));
}

TEST(FileHelperTest, ReadFileBothForms) {
    TempDir dir;
    const std::string bytes = testsupport::recordLikeBytes(70000, 1);
    testsupport::putFile(dir.file("data.bin"), bytes);
    testsupport::putFile(dir.file("empty.bin"), "");

    std::string data = "stale";
    ASSERT_TRUE(CommonUtils::readFile(dir.file("data.bin"), data));
    EXPECT_EQ(data, bytes);
    ASSERT_TRUE(CommonUtils::readFile(dir.file("empty.bin"), data));
    EXPECT_EQ(data, "");
    data = "stale";
    EXPECT_FALSE(CommonUtils::readFile(dir.file("missing"), data));
    EXPECT_FALSE(CommonUtils::readFile(dir.path(), data));  // a folder
    EXPECT_EQ(data, "stale");

    int64_t size = -1;
    std::unique_ptr<unsigned char[]> whole(CommonUtils::readFile(dir.file("data.bin"), size));
    ASSERT_NE(whole, nullptr);
    ASSERT_EQ(size, static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(whole.get()), bytes.size()), bytes);
    std::unique_ptr<unsigned char[]> empty(CommonUtils::readFile(dir.file("empty.bin"), size));
    EXPECT_NE(empty, nullptr);
    EXPECT_EQ(size, 0);
    size = 99;
    EXPECT_EQ(CommonUtils::readFile(dir.file("missing"), size), nullptr);
    EXPECT_EQ(size, 99);
}

TEST(FileHelperTest, RangedReads) {
    TempDir dir;
    const std::string path = dir.file("ranged.bin");
    testsupport::putFile(path, "0123456789");

    struct BufferCase {
        int64_t offset;
        int64_t len;
        bool ok;
    };
    const BufferCase bufferCases[] = {
        {0, 10, true},  {3, 4, true},  {9, 1, true},   {9, 0, true},   {10, 0, false},
        {10, 1, false}, {5, 6, false}, {-1, 2, false}, {2, -1, false},
    };
    for (const BufferCase& c : bufferCases) {
        char buf[16] = {};
        EXPECT_EQ(CommonUtils::preadFile(path, c.offset, buf, c.len), c.ok) << c.offset << "+" << c.len;
        if (c.ok) {
            EXPECT_EQ(std::string(buf, static_cast<size_t>(c.len)), std::string("0123456789").substr(c.offset, c.len));
        }
    }

    struct ArrayCase {
        int64_t offset;
        int64_t len;
        const char* expected;  // null: no array
    };
    const ArrayCase arrayCases[] = {
        {0, -1, "0123456789"}, {4, -1, "456789"}, {4, 3, "456"}, {7, 100, "789"}, {10, -1, nullptr}, {-2, 1, nullptr},
    };
    for (const ArrayCase& c : arrayCases) {
        int64_t outLen = -7;
        std::unique_ptr<unsigned char[]> got(CommonUtils::preadFile(path, c.offset, c.len, outLen));
        if (c.expected == nullptr) {
            EXPECT_EQ(got, nullptr) << c.offset;
            EXPECT_EQ(outLen, -7);
        } else {
            ASSERT_NE(got, nullptr) << c.offset;
            EXPECT_EQ(std::string(reinterpret_cast<char*>(got.get()), static_cast<size_t>(outLen)), c.expected);
        }
    }
    char buf[4];
    EXPECT_FALSE(CommonUtils::preadFile(dir.file("missing"), 0, buf, 1));
}

TEST(FileHelperTest, CopyFileAcrossBlocksAndRemove) {
    TempDir dir;
    const std::string source = dir.file("src.bin");
    const std::string bytes = testsupport::recordLikeBytes((5u << 20) + 123, 2);  // more than one 4 MiB block
    testsupport::putFile(source, bytes);
    const std::string target = dir.file("copies/nested/dst.bin");
    ASSERT_TRUE(CommonUtils::copyFile(source, target));
    EXPECT_EQ(testsupport::slurp(target), bytes);

    testsupport::putFile(dir.file("small.bin"), "tiny");
    ASSERT_TRUE(CommonUtils::copyFile(dir.file("small.bin"), target));  // truncates the longer one
    EXPECT_EQ(testsupport::slurp(target), "tiny");

    EXPECT_FALSE(CommonUtils::copyFile(dir.file("missing"), dir.file("never.bin")));
    EXPECT_FALSE(CommonUtils::copyFile(dir.path(), dir.file("fromdir.bin")));  // reading a folder fails
    EXPECT_FALSE(CommonUtils::isFileExist(dir.file("never.bin")));

    EXPECT_TRUE(CommonUtils::rmFile(target));
    EXPECT_FALSE(CommonUtils::isFileExist(target));
    EXPECT_FALSE(CommonUtils::rmFile(target));
}

}  // namespace
