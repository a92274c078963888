/*
 * Checks how logical file names become real paths and how files are read, written and served by a
 * replacement instance. Each test works in its own temporary folder, whose assets subfolder acts
 * as the packaged assets. Paths that begin with "assets/" are therefore logical results, while
 * files in the update folder resolve to absolute paths. FileUtils is a shared instance that holds
 * the search order and a cache of found paths, so it is destroyed around each test to bring back
 * the defaults.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/AssetManager.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ImageManifest.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::AssetManager;
using engine::FileUtils;
using engsvc_test::TempFolder;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssetManager::setRoot(tmp.path("assets"));
        FileUtils::setWritablePath(tmp.path("writable"));
        // Dropping the instance makes the next getInstance() build a new one with the default
        // search order and an empty cache.
        FileUtils::destroyInstance();
    }
    void TearDown() override {
        // Also discards a delegate that a test may have installed, so a failed assertion there
        // cannot affect later tests. The temporary folder is a member and still exists while this
        // runs.
        FileUtils::destroyInstance();
        engine::ImageManifest::reset();
        AssetManager::setRoot(tmp.path("assets"));
    }
    FileUtils* files() { return FileUtils::getInstance(); }

    TempFolder tmp;
};

TEST_F(FileUtilsTest, FullPathFollowsSearchPathsThenResolutionFolders) {
    tmp.write("assets/img/a.png", "packaged a");
    tmp.write("assets/img/hd/a.png", "packaged hd a");
    tmp.write("assets/img/b.png", "packaged b");
    tmp.write("assets/extra/d.txt", "d");
    // This file really exists next to the assets folder, so the empty results for the climbing
    // paths below come from a refusal and not from a missing file.
    tmp.write("outside.txt", "not packaged");
    const std::string update = tmp.path("update/");
    tmp.write("update/img/a.png", "updated a");
    tmp.write("update/img/sd/b.png", "updated sd b");

    struct Case {
        std::vector<std::string> searchPaths;  // empty: leave the default
        std::vector<std::string> resolutions;
        std::string filename;
        std::string expected;
    };
    // A resolution folder goes between the directory and the file name: "img/a.png" with "hd" is
    // tried as img/hd/a.png and then as img/a.png. With the update path in front,
    // update/img/hd/a.png is missing and update/img/a.png is found, so the packaged hd copy is
    // never reached.
    const std::vector<Case> cases = {
        {{}, {}, "img/a.png", "assets/img/a.png"},
        {{}, {"hd"}, "img/a.png", "assets/img/hd/a.png"},
        {{}, {"hd"}, "img/b.png", "assets/img/b.png"},  // no hd copy: the plain one
        // The search path is the outer loop: an update without the hd copy still wins.
        {{update}, {"hd"}, "img/a.png", update + "img/a.png"},
        {{update}, {"sd", "hd"}, "img/b.png", update + "img/sd/b.png"},
        {{update}, {"hd"}, "img/b.png", "assets/img/b.png"},
        {{"extra"}, {}, "d.txt", "assets/extra/d.txt"},
        {{}, {}, "missing.png", ""},
        {{}, {}, "", ""},
        {{}, {}, "/some/absolute/path.png", "/some/absolute/path.png"},
        // A logical path may not climb out of the packaged assets.
        {{}, {}, "../outside.txt", ""},
        {{}, {}, "img/../../outside.txt", ""},
    };
    for (const Case& c : cases) {
        // A new instance for each case keeps search paths and cached results from carrying over to
        // the next one.
        FileUtils::destroyInstance();
        if (!c.searchPaths.empty()) files()->setSearchPaths(c.searchPaths);
        files()->setSearchResolutionsOrder(c.resolutions);
        EXPECT_EQ(files()->fullPathForFilename(c.filename), c.expected) << c.filename;
        // An absolute name is returned unchanged without a look at the disk, so a non-empty result
        // does not prove that the file exists. That case is the exception here.
        const bool exists = !c.expected.empty() && c.expected != "/some/absolute/path.png";
        EXPECT_EQ(files()->isFileExist(c.filename), exists) << c.filename;
    }
}

TEST_F(FileUtilsTest, SearchPathsAreNormalisedAndPackagedAssetsStayLast) {
    // Relative entries are put under "assets/" and each entry gets a closing slash, while an entry
    // already under assets is not prefixed twice. The empty entry and the plain "assets/" leave
    // just one "assets/", at the end.
    files()->setSearchPaths({"/abs/dir", "rel", "assets/x/", "", "assets/"});
    EXPECT_EQ(files()->getSearchPaths(),
              (std::vector<std::string>{"/abs/dir/", "assets/rel/", "assets/x/", "assets/"}));
    files()->addSearchPath("front", true);
    // Appending puts the path before the closing "assets/" entry, not after it, so packaged files
    // stay the last resort. Adding "assets/" again changes nothing.
    files()->addSearchPath("/back");
    files()->addSearchPath("assets/");
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{"assets/front/", "/abs/dir/", "assets/rel/",
                                                                   "assets/x/", "/back/", "assets/"}));
    // The empty entry stands for the plain folder. It moves to the end, so the named folders are
    // tried first and a file without a special copy is still found.
    files()->setSearchResolutionsOrder({"resources-iphonehd", "", "sd/"});
    EXPECT_EQ(files()->getSearchResolutionsOrder(), (std::vector<std::string>{"resources-iphonehd/", "sd/", ""}));
    EXPECT_TRUE(files()->init());
    EXPECT_EQ(files()->getSearchPaths(), std::vector<std::string>{"assets/"});
    EXPECT_EQ(files()->getSearchResolutionsOrder(), std::vector<std::string>{""});
}

TEST_F(FileUtilsTest, FoundPathsAreCachedUntilPurgedButMissesAreNot) {
    tmp.write("assets/x.png", "plain");
    files()->setSearchResolutionsOrder({"hd"});
    EXPECT_EQ(files()->fullPathForFilename("x.png"), "assets/x.png");

    // The better match appears only after the first lookup, so the old answer shows that the cache
    // was used. A caller that adds files while running must purge the cache to see them.
    tmp.write("assets/hd/x.png", "hd");
    EXPECT_EQ(files()->fullPathForFilename("x.png"), "assets/x.png") << "cached";
    files()->purgeCachedEntries();
    EXPECT_EQ(files()->fullPathForFilename("x.png"), "assets/hd/x.png");

    EXPECT_EQ(files()->fullPathForFilename("late.png"), "");
    tmp.write("assets/late.png", "late");
    EXPECT_EQ(files()->fullPathForFilename("late.png"), "assets/late.png") << "a miss must not be cached";

    // Changing the search order drops the cache as well.
    files()->setSearchResolutionsOrder({});
    EXPECT_EQ(files()->fullPathForFilename("x.png"), "assets/x.png");
    const std::string update = tmp.path("update/");
    tmp.write("update/x.png", "updated");
    files()->setSearchPaths({update});
    EXPECT_EQ(files()->getStringFromFile("x.png"), "updated");
}

TEST_F(FileUtilsTest, ReadsWholeFilesAsTextAndBytes) {
    // The length is explicit because the text holds a zero byte, at which a plain C string would
    // end. The line ending characters and the 0xff byte would reveal a reader that converts text.
    const std::string binary("a\0b\xff\n\r", 6);
    tmp.write("assets/bin.dat", binary);
    tmp.write("assets/empty.txt", "");
    const std::string absolute = tmp.write("elsewhere/abs.txt", "absolute text");

    EXPECT_EQ(files()->getStringFromFile("bin.dat"), binary);
    const engine::Data data = files()->getDataFromFile("bin.dat");
    ASSERT_EQ(data.getSize(), binary.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.getBytes()), data.getSize()), binary);
    size_t size = 99;
    const std::unique_ptr<unsigned char[]> buffer = files()->getFileData("bin.dat", "rb", &size);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.get()), size), binary);
    EXPECT_EQ(files()->getStringFromFile(absolute), "absolute text");

    // Missing and empty files read as nothing, never as an error escaping to the caller.
    for (const std::string name : {"missing.txt", "empty.txt", ""}) {
        EXPECT_EQ(files()->getStringFromFile(name), "") << name;
        EXPECT_TRUE(files()->getDataFromFile(name).isNull()) << name;
        // The size starts at a wrong value, so the zero below must have been written by the call
        // itself.
        size = 99;
        EXPECT_EQ(files()->getFileData(name, "rb", &size), nullptr) << name;
        EXPECT_EQ(size, 0u) << name;
    }
    EXPECT_EQ(files()->getFileData("missing.txt", "rb", nullptr), nullptr);
}

// A delegate in the manner of a file map: logical names resolve to stored names, and the
// stored bytes are enciphered (XOR) until read.
class MappingFileUtils : public FileUtils {
public:
    static constexpr uint8_t kMask = 0x5a;

    static std::unique_ptr<FileUtils> create() {
        std::unique_ptr<FileUtils> made(new MappingFileUtils());
        made->init();
        return made;
    }

    // The base class reads the stored bytes through the overridden lookup, and this step then
    // deciphers them in place. Only paths under "stored/" are changed, so plain files pass through
    // as they are. A missing file has an empty path and is left alone as well.
    engine::Data getDataFromFile(const std::string& filename) const override {
        engine::Data data = FileUtils::getDataFromFile(filename);
        if (fullPathForFilename(filename).find("stored/") != std::string::npos) {
            for (uint8_t& byte : data.buffer()) byte ^= kMask;
        }
        return data;
    }
    // Mutable because the lookup that counts is const.
    mutable int lookups = 0;

protected:
    std::string getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                   const std::string& searchPath) const override {
        // Counts the calls that reach the lookup, so a test can tell a cached answer from a new
        // search.
        ++lookups;
        if (filename == "logical.plist") {
            // The resolution folder is ignored for the mapped name: with the search path "assets/"
            // the file looked up is assets/stored/f00d.
            return getFullPathForDirectoryAndFilename(searchPath + "stored/", "f00d");
        }
        return FileUtils::getPathForFilename(filename, resolutionDirectory, searchPath);
    }
};

// XOR with the same mask undoes itself, so the delegate reads back the plain text. For example '<'
// is 0x3c, is stored as 0x66, and 0x66 ^ 0x5a gives 0x3c again.
std::string enciphered(const std::string& plain) {
    std::string out = plain;
    for (char& c : out) c = static_cast<char>(static_cast<uint8_t>(c) ^ MappingFileUtils::kMask);
    return out;
}

TEST_F(FileUtilsTest, DelegateServesEveryReaderAndCanBeReplacedAgain) {
    const std::string plist =
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
        "<key>a.png</key><string>x</string></dict></dict></plist>";
    tmp.write("assets/stored/f00d", enciphered(plist));
    tmp.write("assets/plain.txt", "plain");
    // Set on the old instance only to show below that the delegate does not inherit it.
    files()->setSearchResolutionsOrder({"hd"});
    EXPECT_EQ(files()->getStringFromFile("logical.plist"), "");

    // Ownership passes to FileUtils, so the pointer fetched next is only borrowed and must not be
    // used after the delegate is replaced.
    FileUtils::setDelegate(MappingFileUtils::create());
    auto* delegate = dynamic_cast<MappingFileUtils*>(FileUtils::getInstance());
    ASSERT_NE(delegate, nullptr);
    // The delegate starts from its own init(): the old instance's search order is gone.
    EXPECT_EQ(delegate->getSearchResolutionsOrder(), std::vector<std::string>{""});
    EXPECT_EQ(delegate->fullPathForFilename("logical.plist"), "assets/stored/f00d");
    // The delegate overrides only the data reader, so plain text here, and the parsed map below,
    // show that the string and plist readers go through that override too.
    EXPECT_EQ(delegate->getStringFromFile("logical.plist"), plist);
    EXPECT_EQ(delegate->getStringFromFile("plain.txt"), "plain");
    // Engine readers that go through the instance see the delegate's bytes.
    const engine::ValueMap map = delegate->getValueMapFromFile("logical.plist");
    ASSERT_EQ(map.count("frames"), 1u);
    EXPECT_EQ(map.at("frames").asValueMap().at("a.png").asString(), "x");
    // Found paths are cached: the delegate's lookup runs once per name.
    const int before = delegate->lookups;
    delegate->fullPathForFilename("logical.plist");
    EXPECT_EQ(delegate->lookups, before);
    // The host's writable path is process-wide and survives the replacement.
    EXPECT_EQ(delegate->getWritablePath(), tmp.path("writable/"));

    // A null delegate brings back an ordinary instance. The logical name, found and cached a
    // moment ago, is unknown again, so no cached path outlives the delegate.
    FileUtils::setDelegate(nullptr);
    EXPECT_EQ(dynamic_cast<MappingFileUtils*>(FileUtils::getInstance()), nullptr);
    EXPECT_EQ(files()->getStringFromFile("logical.plist"), "");
}

TEST_F(FileUtilsTest, WritablePathDefaultsUnderTheWorkingDirectory) {
    FileUtils::setWritablePath("");
    const std::string path = files()->getWritablePath();
    EXPECT_EQ(path.front(), '/');
    // Nine is the length of "writable/", closing slash included. The slash matters to callers that
    // append a file name directly to this path.
    EXPECT_EQ(path.substr(path.size() - 9), "writable/");
    FileUtils::setWritablePath(tmp.path("w"));
    EXPECT_EQ(files()->getWritablePath(), tmp.path("w/"));
}

TEST_F(FileUtilsTest, WritesReplaceFilesWholeAndFailuresKeepTheOldFile) {
    const std::string target = tmp.path("out/deep/file.txt");
    // Neither out nor deep exists yet, so the write has to create the missing folders. The second
    // write must replace the content, not append to it.
    EXPECT_TRUE(files()->writeStringToFile("first", target));
    EXPECT_TRUE(files()->writeStringToFile("second", target));
    EXPECT_EQ(tmp.read("out/deep/file.txt"), "second");
    EXPECT_EQ(tmp.list("out/deep"), std::vector<std::string>{"file.txt"}) << "no temporary file may be left";

    engine::Data data;
    const uint8_t bytes[] = {0, 1, 2};
    data.copy(bytes, sizeof bytes);
    EXPECT_TRUE(files()->writeDataToFile(data, tmp.path("out/data.bin")));
    EXPECT_EQ(tmp.read("out/data.bin"), std::string("\0\1\2", 3));

    engine::testing::LogCapture log;
    // A regular file stands where a folder would have to be.
    EXPECT_FALSE(files()->writeStringToFile("x", tmp.path("out/deep/file.txt/child.txt")));
    // The path ends in a slash and names an existing folder, so there is no file to write.
    EXPECT_FALSE(files()->writeStringToFile("x", tmp.path("out/")));
    // Both failures must be logged as well as returned, hence at least two entries. A lower bound
    // allows for extra lines from the same source.
    EXPECT_GE(log.count("error:LocalFiles::writeAtomically"), 2u);
    EXPECT_EQ(tmp.read("out/deep/file.txt"), "second");
}

TEST_F(FileUtilsTest, ImageFilesAreReadThroughTheFileUtilities) {
    engine::Image image;
    ASSERT_TRUE(image.initWithColor(3, 2, 10, 20, 30, 40));
    // The image is saved only in the hd folder, so loading "img/pic.png" can succeed only if the
    // image reader uses the search order.
    ASSERT_TRUE(image.saveToFile(tmp.path("assets/img/hd/pic.png")));
    files()->setSearchResolutionsOrder({"hd"});
    engine::Image loaded;
    ASSERT_TRUE(loaded.initWithImageFile("img/pic.png"));
    EXPECT_EQ(loaded.getWidth(), 3);
    // The pixel packs red, green, blue and alpha from the highest byte down: 10, 20, 30, 40 give
    // 0a, 14, 1e, 28. The colour comes back unscaled although alpha is only 40.
    EXPECT_EQ(loaded.pixelAt(2, 1), 0x0a141e28u);

    engine::testing::LogCapture log;
    // The same object is used again on purpose: a failed load must leave it empty and not still
    // holding the earlier picture.
    EXPECT_FALSE(loaded.initWithImageFile("img/none.png"));
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_TRUE(log.contains("error:Image::initWithImageFile, cannot read, path=img/none.png"));
}

}  // namespace
