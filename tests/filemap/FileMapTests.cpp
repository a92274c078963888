// The file-utils delegate with the file map: logical paths resolve to stored
// files, stored bytes come back plain, update folders shadow packaged files,
// and without a usable map every file reads as it is stored.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetManager.h"
#include "engine/FileUtils.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/FileMap.h"
#include "kzq/core/KZQFileUtils.h"
#include "support/TempDir.h"
#include "tools/mapres/MapResBuilder.h"

namespace {

using kzq::FileMap;
using mapres::MapResBuilder;

// Bytes that compress, with every byte value in them.
std::string sampleBytes(size_t length, int seed) {
    std::string bytes;
    for (size_t i = 0; i < length; ++i) bytes.push_back(static_cast<char>((i * 7 + static_cast<size_t>(seed)) % 251));
    return bytes;
}

class FileMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AssetManager::setRoot(tmp.file("assets"));
        engine::FileUtils::setDelegate(kzq::KZQFileUtils::createFileUtils());
    }
    void TearDown() override {
        // Leaves the map off for whatever runs next in this process.
        engine::AssetManager::setRoot(tmp.file("nothing"));
        engine::FileUtils::setDelegate(kzq::KZQFileUtils::createFileUtils());
        FileMap::init();
        engine::FileUtils::destroyInstance();
    }

    static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }

    // Builds assets into a tree under folder (relative to the temp folder).
    MapResBuilder::Tree writeTree(const std::vector<MapResBuilder::Asset>& assets, const std::string& folder) {
        MapResBuilder::Tree tree;
        EXPECT_TRUE(MapResBuilder::build(assets, tree));
        EXPECT_TRUE(MapResBuilder::write(tree, tmp.file(folder)));
        return tree;
    }
    std::string storedPath(const MapResBuilder::Tree& tree, const std::string& logicalPath,
                           const std::string& folder = "assets") const {
        return tmp.file(folder + "/" + FileMap::getMapDirPrefix() + tree.entries.at(logicalPath).getMapPath());
    }

    testsupport::TempDir tmp;
};

TEST_F(FileMapTest, EveryCipherTypeAndTheCompressedFlagReadBackPlain) {
    struct Case {
        std::string path;
        std::string bytes;
        int32_t cryptType;
        bool compressed;
    };
    const std::vector<Case> cases = {
        {"plain.bin", sampleBytes(300, 1), FileMap::kCryptNone, false},
        {"plain-z.bin", sampleBytes(3000, 2), FileMap::kCryptNone, true},
        {"whole.bin", sampleBytes(300, 3), FileMap::kCryptWhole, false},
        {"whole-z.bin", sampleBytes(3000, 4), FileMap::kCryptWhole, true},
        {"lead-short.bin", sampleBytes(100, 5), FileMap::kCryptLeadingXor, false},
        {"lead-long.bin", sampleBytes(1000, 6), FileMap::kCryptLeadingXor, false},
        {"lead-z.bin", sampleBytes(3000, 7), FileMap::kCryptLeadingXor, true},
        {"unknown-z.bin", sampleBytes(3000, 8), 3, true},  // no cipher, still inflated
        {"dir/deeper/text.txt", "line one\nline two\n", FileMap::kCryptWhole, true},
    };
    std::vector<MapResBuilder::Asset> assets;
    for (const Case& c : cases) assets.push_back({c.path, c.bytes, {c.cryptType, c.compressed}});
    const MapResBuilder::Tree tree = writeTree(assets, "assets");
    ASSERT_TRUE(FileMap::init());
    EXPECT_EQ(FileMap::getMetaFileMD5(), tree.metaName);

    for (const Case& c : cases) {
        EXPECT_EQ(files()->getStringFromFile(c.path), c.bytes) << c.path;
        const engine::Data data = files()->getDataFromFile(c.path);
        EXPECT_EQ(std::string(data.getBytes(), data.getBytes() + data.getSize()), c.bytes) << c.path;
        size_t size = 0;
        const std::unique_ptr<unsigned char[]> buffer = files()->getFileData(c.path, "rb", &size);
        ASSERT_NE(buffer, nullptr) << c.path;
        EXPECT_EQ(std::string(buffer.get(), buffer.get() + size), c.bytes) << c.path;
        EXPECT_EQ(files()->fullPathForFilename(c.path),
                  "assets/" + FileMap::getMapDirPrefix() + tree.entries.at(c.path).getMapPath());
    }
    // The stored bytes really are transformed, and cipher type 2 stops after 128 bytes.
    const std::string storedWhole = testsupport::slurp(storedPath(tree, "whole.bin"));
    EXPECT_EQ(storedWhole.size(), 300u);
    EXPECT_NE(storedWhole, cases[2].bytes);
    const std::string storedShort = testsupport::slurp(storedPath(tree, "lead-short.bin"));
    for (size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(static_cast<unsigned char>(storedShort[i] ^ cases[4].bytes[i]),
                  kzq::settings::kFileMapCryptMask & 0xFF);
    }
    const std::string storedLong = testsupport::slurp(storedPath(tree, "lead-long.bin"));
    EXPECT_NE(storedLong.substr(0, 128), cases[5].bytes.substr(0, 128));
    EXPECT_EQ(storedLong.substr(128), cases[5].bytes.substr(128));
}

TEST_F(FileMapTest, UnlistedPathsAndResolutionFoldersResolveAsWithoutTheMap) {
    const MapResBuilder::Tree tree = writeTree(
        {
            {"img/hd/a.png", "mapped hd a", {}},
            {"img/a.png", "mapped a", {}},
            {"bare.txt", "mapped bare", {}},
        },
        "assets");
    ASSERT_TRUE(kzq::CommonUtils::writeFile(tmp.file("assets/img/b.png"), "plain b"));
    ASSERT_TRUE(kzq::CommonUtils::writeFile(tmp.file("abs/file.txt"), "absolute"));
    ASSERT_TRUE(FileMap::init());

    struct Case {
        std::vector<std::string> resolutions;
        std::string filename;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"hd"}, "img/a.png", "mapped hd a"},  // key img/hd/a.png
        {{}, "img/a.png", "mapped a"},         // key img/a.png
        {{"hd"}, "img/b.png", "plain b"},      // not listed: the plain file
        {{}, "bare.txt", "mapped bare"},       // a name without a folder
        {{}, "missing.png", ""},
        {{}, tmp.file("abs/file.txt"), "absolute"},
    };
    for (const Case& c : cases) {
        files()->setSearchResolutionsOrder(c.resolutions);
        EXPECT_EQ(files()->getStringFromFile(c.filename), c.expected) << c.filename;
    }
    size_t size = 7;
    EXPECT_EQ(files()->getFileData("missing.png", "rb", &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_TRUE(files()->getDataFromFile("").isNull());
}

TEST_F(FileMapTest, MissingOrBrokenMapLeavesPlainReadingWorking) {
    const std::vector<MapResBuilder::Asset> assets = {{"a.txt", "mapped a", {}}};
    struct Case {
        std::string name;
        // Damages the written tree; returns nothing.
        void (*damage)(const std::string& mapFolder, const MapResBuilder::Tree& tree);
    };
    const std::vector<Case> cases = {
        {"no meta file", [](const std::string& folder,
                            const MapResBuilder::Tree& tree) { std::remove((folder + tree.metaPath()).c_str()); }},
        {"no version file",
         [](const std::string& folder, const MapResBuilder::Tree&) {
             std::remove((folder + kzq::settings::kFileMapMetaMD5FileRelPath).c_str());
         }},
        {"version file not enveloped",
         [](const std::string& folder, const MapResBuilder::Tree& tree) {
             testsupport::putFile(folder + kzq::settings::kFileMapMetaMD5FileRelPath,
                                  tree.metaDir + " " + tree.metaName);
         }},
        {"meta file lists nothing",
         [](const std::string& folder, const MapResBuilder::Tree& tree) {
             std::string empty = "\n";
             FileMap::sealEnvelope(empty);
             testsupport::putFile(folder + tree.metaPath(), empty);
         }},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        engine::AssetManager::setRoot(dir.file("assets"));
        engine::FileUtils::setDelegate(kzq::KZQFileUtils::createFileUtils());
        MapResBuilder::Tree tree;
        ASSERT_TRUE(MapResBuilder::build(assets, tree));
        ASSERT_TRUE(MapResBuilder::write(tree, dir.file("assets")));
        testsupport::putFile(dir.file("assets/plain.txt"), "plain");
        ASSERT_TRUE(FileMap::init()) << c.name;  // sound before the damage
        c.damage(dir.file("assets/") + FileMap::getMapDirPrefix(), tree);
        EXPECT_FALSE(FileMap::init()) << c.name;
        EXPECT_FALSE(FileMap::isInited()) << c.name;
        EXPECT_EQ(files()->getStringFromFile("plain.txt"), "plain") << c.name;
        EXPECT_EQ(files()->getStringFromFile("a.txt"), "") << c.name;  // the mapped file is not found
        // A stored file read by its own path comes back exactly as stored.
        const std::string mapPath = FileMap::getMapDirPrefix() + tree.entries.at("a.txt").getMapPath();
        EXPECT_EQ(files()->getStringFromFile(mapPath), tree.files.at(tree.entries.at("a.txt").getMapPath())) << c.name;
    }
}

TEST_F(FileMapTest, UpdateFolderFirstInTheSearchPathsShadowsPackagedFiles) {
    const std::vector<MapResBuilder::Asset> packaged = {{"a.txt", "old a", {}}, {"b.txt", "same b", {}}};
    writeTree(packaged, "assets");
    files()->setSearchPaths({tmp.file("cache")});
    ASSERT_TRUE(FileMap::init());
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "old a");

    // An update lays out only what changed, plus its own meta and version
    // files, in the cache folder; unchanged stored files stay packaged.
    MapResBuilder::Tree update;
    ASSERT_TRUE(
        MapResBuilder::build({{"a.txt", "new a", {}}, {"b.txt", "same b", {}}, {"c.txt", "new c", {}}}, update));
    for (const auto& file : update.files) {
        if (file.first == update.entries.at("b.txt").getMapPath()) continue;
        ASSERT_TRUE(
            kzq::CommonUtils::writeFile(tmp.file("cache/") + FileMap::getMapDirPrefix() + file.first, file.second));
    }
    // The old paths are remembered until the map is set up again, which
    // looks the version file up afresh.
    ASSERT_TRUE(FileMap::init());
    EXPECT_EQ(FileMap::getMetaFileMD5(), update.metaName);
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "new a");
    EXPECT_EQ(files()->getStringFromFile("b.txt"), "same b");
    EXPECT_EQ(files()->getStringFromFile("c.txt"), "new c");
    EXPECT_EQ(files()->fullPathForFilename("b.txt").compare(0, 7, "assets/"), 0);
}

TEST_F(FileMapTest, MetaFileLinesReadTokenByToken) {
    auto sealed = [](std::string text) {
        EXPECT_TRUE(FileMap::sealEnvelope(text));
        return text;
    };
    struct Case {
        std::string name;
        std::string text;  // plain meta text
        size_t entries;
        std::string path;
        FileMap::FileInfo expected;
    };
    const std::vector<Case> cases = {
        {"six tokens", "a 001 AA 12 1 1\n", 1, "a", {"001", "AA", 12, 1, 1, ""}},
        {"seventh token is the digest", "a 001 AA 12 2 0 D1\n", 1, "a", {"001", "AA", 12, 2, 0, "D1"}},
        {"empty third line ends the list",
         "a 001 AA 1 0 0\nb 002 BB 2 0 0\n\nc 003 CC 3 0 0\n",
         2,
         "b",
         {"002", "BB", 2, 0, 0, ""}},
        {"no final newline", "a 001 AA 1 0 0\nb 002 BB 2 1 1", 2, "b", {"002", "BB", 2, 1, 1, ""}},
        {"unreadable size stops the line", "a 001 AA big 1 1\n", 1, "a", {"001", "AA", 0, 0, 0, ""}},
        {"missing tokens stay empty", "a 001\n", 1, "a", {"001", "", 0, 0, 0, ""}},
        {"a later line overwrites", "a 001 AA 1 0 0\na 002 BB\n", 1, "a", {"002", "BB", 1, 0, 0, ""}},
        // A later line's unreadable number leaves the field, and those after it, as they were.
        {"later unreadable size", "a 001 AA 12 1 1 D1\na 002 BB big 2 0\n", 1, "a", {"002", "BB", 12, 1, 1, "D1"}},
        {"later unreadable cipher type", "a 001 AA 12 1 1\na 001 AA 13 x 0\n", 1, "a", {"001", "AA", 13, 1, 1, ""}},
        {"later negative size", "a 001 AA 12 1 1\na 001 AA -3 0 0\n", 1, "a", {"001", "AA", 12, 1, 1, ""}},
        {"later size beyond 32 bits", "a 001 AA 12 1 1\na 001 AA 4294967296\n", 1, "a", {"001", "AA", 12, 1, 1, ""}},
        {"later number with trailing text", "a 001 AA 12 1 1\na 001 AA 7 2z 0\n", 1, "a", {"001", "AA", 7, 1, 1, ""}},
    };
    for (const Case& c : cases) {
        FileMap::Map map;
        ASSERT_TRUE(FileMap::parseMetaFile(sealed(c.text), map)) << c.name;
        EXPECT_EQ(map.size(), c.entries) << c.name;
        ASSERT_EQ(map.count(c.path), 1u) << c.name;
        const FileMap::FileInfo& info = map.at(c.path);
        EXPECT_EQ(info.dir, c.expected.dir) << c.name;
        EXPECT_EQ(info.mappedName, c.expected.mappedName) << c.name;
        EXPECT_EQ(info.size, c.expected.size) << c.name;
        EXPECT_EQ(info.cryptType, c.expected.cryptType) << c.name;
        EXPECT_EQ(info.compressed, c.expected.compressed) << c.name;
        EXPECT_EQ(info.digest, c.expected.digest) << c.name;
    }
    FileMap::Map map;
    EXPECT_FALSE(FileMap::parseMetaFile("a 001 AA 1 0 0\n", map));  // not in the envelope
    EXPECT_TRUE(map.empty());
}

TEST_F(FileMapTest, BuilderStoresEqualFilesOnceAndRefusesUnusablePaths) {
    ASSERT_TRUE(kzq::CommonUtils::writeFile(tmp.file("src/one/a.txt"), "same"));
    ASSERT_TRUE(kzq::CommonUtils::writeFile(tmp.file("src/two/b.txt"), "same"));
    ASSERT_TRUE(kzq::CommonUtils::writeFile(tmp.file("src/empty.txt"), ""));
    std::vector<MapResBuilder::Asset> assets;
    ASSERT_TRUE(MapResBuilder::collect(tmp.file("src"), {FileMap::kCryptWhole, true}, assets));
    MapResBuilder::Tree tree;
    ASSERT_TRUE(MapResBuilder::build(assets, tree));
    EXPECT_EQ(tree.entries.size(), 3u);
    EXPECT_EQ(tree.entries.at("one/a.txt").getMapPath(), tree.entries.at("two/b.txt").getMapPath());
    EXPECT_EQ(tree.entries.at("empty.txt").compressed, 0);  // nothing to compress
    EXPECT_EQ(tree.entries.at("one/a.txt").dir.size(), 3u);
    EXPECT_EQ(tree.entries.at("one/a.txt").mappedName.size(), 32u);
    ASSERT_TRUE(MapResBuilder::write(tree, tmp.file("assets")));
    ASSERT_TRUE(FileMap::init());
    EXPECT_EQ(files()->getStringFromFile("two/b.txt"), "same");
    EXPECT_EQ(files()->getStringFromFile("empty.txt"), "");

    for (const char* path : {"", "/abs.txt", "a/../b.txt", "./a.txt", "a b.txt", "a//b.txt", "dir/"}) {
        EXPECT_FALSE(MapResBuilder::build({{path, "x", {}}}, tree)) << path;
    }
}

}  // namespace
