// File packs: written by the saver and read back through the registry, the
// load modes, shadowing, ranged reads, and damaged packs refused before
// anything of them is trusted.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/FilePackConfig.h"
#include "kzq/core/FilePackLayoutV1.h"
#include "kzq/core/FilePackLoader.h"
#include "kzq/core/FilePackReader.h"
#include "kzq/core/FilePackSaver.h"
#include "kzq/core/FilePackWriter.h"
#include "support/TempDir.h"

namespace {

using kzq::FilePack;
using kzq::FilePackLoader;
using kzq::FilePackRecord;
using kzq::FilePackSaver;
namespace layout = kzq::FilePackLayoutV1;

std::string bytesOf(unsigned char* data, int64_t size) {
    const std::unique_ptr<unsigned char[]> owned(data);
    return data == nullptr ? std::string("<null>") : std::string(reinterpret_cast<char*>(data), size);
}

// Works inside a temporary folder, so packed names are short relative paths;
// resource names resolve to files of that folder. Restores everything after.
class FilePackTest : public ::testing::Test {
protected:
    void SetUp() override {
        char cwd[PATH_MAX];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        previousCwd_ = cwd;
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
        kzq::FilePackConfig::_saverVersion = 0;
        FilePackLoader::_loadMode = FilePackLoader::kPackThenScatter;
        FilePackLoader::clear();
        FilePackLoader::setResPathLookup([](const std::string& name, std::string& path, bool& inBundle) {
            path = name;
            inBundle = false;
            return kzq::CommonUtils::isFileExist(name);
        });
    }
    void TearDown() override {
        FilePackLoader::setResPathLookup(nullptr);
        FilePackLoader::clear();
        FilePackLoader::_loadMode = FilePackLoader::kPackThenScatter;
        kzq::FilePackConfig::_saverVersion = -1;
        ASSERT_EQ(chdir(previousCwd_.c_str()), 0);
    }

    void put(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(kzq::CommonUtils::writeFile(name, bytes));
    }
    std::string load(const std::string& name) {
        int64_t size = -1;
        unsigned char* bytes = FilePackLoader::loadFile(name, size);
        return bytesOf(bytes, size);
    }

    testsupport::TempDir dir_;

private:
    std::string previousCwd_;
};

TEST_F(FilePackTest, PackedFilesReadBackAndOnlyScriptAndDataFilesAreEnciphered) {
    struct Case {
        std::string name;
        std::string bytes;
        bool encrypted;
    };
    const std::vector<Case> cases = {
        {"a.lua", "print('peel')", true},
        {"b.ccbi", std::string("\0\1\2ccbi", 7), true},
        {"s/t.strings", "\"k\" = \"v\";", true},
        {"p.plist", "<plist/>", true},
        {"j.js", "var x = 1;", true},
        {"c.LUA", "upper case is not a script", false},
        {"d.png", "\x89PNG not really", false},
        {"noext", "no extension", false},
        {"empty.lua", "", true},
    };
    std::vector<std::string> files;
    for (const Case& c : cases) {
        ASSERT_TRUE(kzq::CommonUtils::mkdir(c.name));
        put(c.name, c.bytes);
        files.push_back(c.name);
    }
    ASSERT_TRUE(FilePackSaver::save("all.pack", files));
    for (const Case& c : cases) kzq::CommonUtils::rmFile(c.name);  // only the pack holds them now

    ASSERT_TRUE(FilePackLoader::loadPack("all.pack"));
    std::vector<std::string> names;
    FilePackLoader::getFileNames(names);
    EXPECT_EQ(names.size(), cases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kzq::FilePackWriter::checkIfEncryptContent(c.name), c.encrypted);
        EXPECT_EQ(load(c.name), c.bytes);
        FilePack pack;
        FilePackRecord record;
        ASSERT_TRUE(FilePackLoader::getFileInfo(c.name, pack, record));
        EXPECT_EQ(record.encrypted, c.encrypted);
        EXPECT_EQ(record.size, static_cast<int64_t>(c.bytes.size()));
        EXPECT_EQ(pack.path, "all.pack");
        EXPECT_FALSE(pack.inBundle);
        if (c.bytes.size() > 1) {
            // The pack holds enciphered files as stored, never in the clear.
            std::string stored(c.bytes.size(), '\0');
            int64_t read = 0;
            ASSERT_TRUE(kzq::FilePackReader::forVersion(0)->readBytes(pack, record, 0, record.size, &stored[0], read));
            EXPECT_EQ(stored == c.bytes, !c.encrypted);
        }
    }
}

TEST_F(FilePackTest, AnEmptyPackIsTwelveBytesAndRegistersNoNames) {
    ASSERT_TRUE(FilePackSaver::save("empty.pack", std::vector<std::string>{}));
    EXPECT_EQ(kzq::CommonUtils::getFileSize("empty.pack"), 12);
    ASSERT_TRUE(FilePackLoader::loadPack("empty.pack"));
    std::vector<std::string> names;
    FilePackLoader::getFileNames(names);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(FilePackLoader::_filePacks.size(), 1u);
}

TEST_F(FilePackTest, ANameMustFitItsFieldAndAFailedSaveKeepsTheOldPack) {
    const std::string fits(63, 'n');
    const std::string tooLong(64, 'n');
    put(fits, "63");
    put(tooLong, "64");
    ASSERT_TRUE(FilePackSaver::save("names.pack", std::vector<std::string>{fits}));
    const std::string before = testsupport::slurp(dir_.file("names.pack"));

    engine::testing::LogCapture log;
    EXPECT_FALSE(FilePackSaver::save("names.pack", std::vector<std::string>{fits, tooLong}));
    EXPECT_FALSE(FilePackSaver::save("names.pack", std::vector<std::string>{fits, "missing.png"}));
    EXPECT_EQ(log.count("error:FilePackWriterV1::write"), 2u);
    EXPECT_EQ(testsupport::slurp(dir_.file("names.pack")), before);

    ASSERT_TRUE(FilePackLoader::loadPack("names.pack"));
    EXPECT_EQ(load(fits), "63");
}

TEST_F(FilePackTest, SavingNeedsAWriterForTheSaverVersion) {
    put("a.png", "a");
    for (int32_t version : {-1, 1}) {
        kzq::FilePackConfig::_saverVersion = version;
        EXPECT_FALSE(FilePackSaver::save("v.pack", std::vector<std::string>{"a.png"})) << version;
    }
    EXPECT_FALSE(kzq::CommonUtils::isFileExist("v.pack"));
}

TEST_F(FilePackTest, SavingAFolderNamesFilesByThePathsOfTheWalk) {
    ASSERT_TRUE(kzq::CommonUtils::mkdir("res/ui/"));
    put("res/ui/menu.ccbi", "menu");
    put("res/bg.png", "bg");
    put("res/.hidden", "skipped");
    ASSERT_TRUE(FilePackSaver::save("folder.pack", "res"));
    ASSERT_TRUE(FilePackLoader::loadPack("folder.pack"));
    std::vector<std::string> names;
    FilePackLoader::getFileNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"res/bg.png", "res/ui/menu.ccbi"}));
    kzq::CommonUtils::rmFile("res/ui/menu.ccbi");
    EXPECT_EQ(load("res/ui/menu.ccbi"), "menu");
}

TEST_F(FilePackTest, ALaterPackShadowsAnEarlierOneNameByName) {
    put("shared.png", "first");
    put("only1.png", "one");
    ASSERT_TRUE(FilePackSaver::save("1.pack", std::vector<std::string>{"shared.png", "only1.png"}));
    put("shared.png", "second, longer");
    ASSERT_TRUE(FilePackSaver::save("2.pack", std::vector<std::string>{"shared.png"}));
    kzq::CommonUtils::rmFile("shared.png");
    kzq::CommonUtils::rmFile("only1.png");

    ASSERT_TRUE(FilePackLoader::loadPack("1.pack"));
    ASSERT_TRUE(FilePackLoader::loadPack("2.pack"));
    EXPECT_EQ(load("shared.png"), "second, longer");
    EXPECT_EQ(load("only1.png"), "one");
    FilePack pack;
    FilePackRecord record;
    ASSERT_TRUE(FilePackLoader::getFileInfo("shared.png", pack, record));
    EXPECT_EQ(record.packIndex, 1);
    EXPECT_EQ(pack.path, "2.pack");
}

TEST_F(FilePackTest, RangedReadsStopAtTheFilesEnd) {
    put("r.png", "0123456789");
    ASSERT_TRUE(FilePackSaver::save("r.pack", std::vector<std::string>{"r.png"}));
    ASSERT_TRUE(FilePackLoader::loadPack("r.pack"));
    FilePack pack;
    FilePackRecord record;
    ASSERT_TRUE(FilePackLoader::getFileInfo("r.png", pack, record));
    kzq::FilePackReader* reader = kzq::FilePackReader::forVersion(pack.version);
    ASSERT_NE(reader, nullptr);
    struct Case {
        int64_t start;
        int64_t count;
        bool ok;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {0, 4, true, "0123"}, {7, 10, true, "789"}, {9, 1, true, "9"},
        {10, 1, false, ""},   {-1, 2, false, ""},   {3, -1, false, ""},
    };
    for (const Case& c : cases) {
        char buffer[16] = {};
        int64_t read = -1;
        EXPECT_EQ(reader->readBytes(pack, record, c.start, c.count, buffer, read), c.ok) << c.start << "+" << c.count;
        if (c.ok) {
            EXPECT_EQ(std::string(buffer, static_cast<size_t>(read)), c.bytes);
        }
    }
}

TEST_F(FilePackTest, TheLoadModeOrdersPackAndLooseFiles) {
    put("both.png", "packed");
    put("packed.png", "packed only");
    ASSERT_TRUE(FilePackSaver::save("m.pack", std::vector<std::string>{"both.png", "packed.png"}));
    kzq::CommonUtils::rmFile("packed.png");
    put("both.png", "loose");
    put("loose.png", "loose only");
    ASSERT_TRUE(FilePackLoader::loadPack("m.pack"));

    const std::string none = "<null>";
    struct Case {
        int32_t mode;
        std::string both, packedOnly, looseOnly;
    };
    const std::vector<Case> cases = {
        {FilePackLoader::kPackOnly, "packed", "packed only", none},
        {FilePackLoader::kScatterOnly, "loose", none, "loose only"},
        {FilePackLoader::kPackThenScatter, "packed", "packed only", "loose only"},
        {FilePackLoader::kScatterThenPack, "loose", "packed only", "loose only"},
        {7, none, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        FilePackLoader::_loadMode = c.mode;
        EXPECT_EQ(load("both.png"), c.both);
        EXPECT_EQ(load("packed.png"), c.packedOnly);
        EXPECT_EQ(load("loose.png"), c.looseOnly);
        EXPECT_EQ(FilePackLoader::existFile("loose.png"), c.looseOnly != none);
        EXPECT_EQ(FilePackLoader::existFile("packed.png"), c.packedOnly != none);
        FilePackLoader::AudioFileReadContext context;
        EXPECT_EQ(FilePackLoader::getAudioFileReadContext("packed.png", context), c.packedOnly != none);
        EXPECT_EQ(context.name, c.packedOnly != none ? "packed.png" : "");
    }
}

// A version-0 pack in the clear, to be damaged field by field and then sealed
// the way the writer enciphers it.
struct PlainPack {
    std::string bytes;

    static PlainPack of(const std::vector<std::pair<std::string, std::string>>& files) {
        PlainPack pack;
        const auto header = static_cast<size_t>(layout::blockSize(static_cast<int64_t>(files.size())));
        pack.bytes.assign(header, '\0');
        pack.putInt32(0, static_cast<int32_t>(header));
        pack.putInt32(8, static_cast<int32_t>(files.size()));
        for (size_t i = 0; i < files.size(); ++i) {
            const size_t entry = layout::kBlockPrefixBytes + i * layout::kEntryBytes;
            pack.bytes.replace(entry, files[i].first.size(), files[i].first);
            pack.putInt64(entry + layout::kOffsetAt, static_cast<int64_t>(pack.bytes.size()));
            pack.putInt64(entry + layout::kSizeAt, static_cast<int64_t>(files[i].second.size()));
            pack.bytes += files[i].second;
        }
        return pack;
    }
    static size_t entry(size_t i, size_t field) { return layout::kBlockPrefixBytes + i * layout::kEntryBytes + field; }
    void putInt32(size_t at, int32_t v) { layout::writeInt32(reinterpret_cast<unsigned char*>(&bytes[at]), v); }
    void putInt64(size_t at, int64_t v) { layout::writeInt64(reinterpret_cast<unsigned char*>(&bytes[at]), v); }
    int32_t headerSize() const { return layout::readInt32(reinterpret_cast<const unsigned char*>(bytes.data())); }

    // The stored form: the two header units enciphered (as far as they exist).
    std::string sealed() const {
        std::string out = bytes;
        if (out.size() < layout::kCommonHeaderBytes) return out;
        auto* data = reinterpret_cast<unsigned char*>(&out[0]);
        kzq::FilePackHeader header;
        header.size = layout::readInt32(data);
        header.version = layout::readInt32(data + 4);
        layout::encipherCommonHeader(header, data);
        const size_t block = std::min(out.size(), static_cast<size_t>(std::max<int32_t>(header.size, 0)));
        std::string head = out.substr(0, block);
        layout::encipherFileHeader(head);
        out.replace(0, head.size(), head);
        return out;
    }
};

TEST_F(FilePackTest, DamagedPacksAreRefusedWithAnErrorAndChangeNothing) {
    put("good.png", "good");
    ASSERT_TRUE(FilePackSaver::save("good.pack", std::vector<std::string>{"good.png"}));
    ASSERT_TRUE(FilePackLoader::loadPack("good.pack"));

    const PlainPack base = PlainPack::of({{"x.png", "xxxx"}, {"y.png", "yy"}});
    struct Case {
        std::string name;
        std::function<void(PlainPack&)> damage;
    };
    const std::vector<Case> cases = {
        {"shorter than its first 8 bytes", [](PlainPack& p) { p.bytes.resize(5); }},
        {"unknown version", [](PlainPack& p) { p.putInt32(4, 1); }},
        {"header size past the end", [](PlainPack& p) { p.putInt32(0, 1 << 30); }},
        {"negative header size", [](PlainPack& p) { p.putInt32(0, -81); }},
        {"header size below 12", [](PlainPack& p) { p.putInt32(0, 8); }},
        {"header size not whole entries", [](PlainPack& p) { p.putInt32(0, p.headerSize() - 1); }},
        {"count above the entries", [](PlainPack& p) { p.putInt32(8, 3); }},
        {"negative count", [](PlainPack& p) { p.putInt32(8, -1); }},
        {"name fills its field",
         [](PlainPack& p) { p.bytes.replace(PlainPack::entry(1, 0), 64, std::string(64, 'z')); }},
        {"file past the end", [](PlainPack& p) { p.putInt64(PlainPack::entry(1, layout::kSizeAt), 3); }},
        {"offset past the end", [](PlainPack& p) { p.putInt64(PlainPack::entry(0, layout::kOffsetAt), 1 << 20); }},
        {"huge size wrapping around",
         [](PlainPack& p) { p.putInt64(PlainPack::entry(0, layout::kSizeAt), INT64_MAX - 100); }},
        {"negative size", [](PlainPack& p) { p.putInt64(PlainPack::entry(0, layout::kSizeAt), -1); }},
        {"negative offset", [](PlainPack& p) { p.putInt64(PlainPack::entry(0, layout::kOffsetAt), -4); }},
        {"file inside the header", [](PlainPack& p) { p.putInt64(PlainPack::entry(0, layout::kOffsetAt), 4); }},
        {"flag neither 0 nor 1", [](PlainPack& p) { p.bytes[PlainPack::entry(0, layout::kFlagAt)] = 2; }},
        {"file cut short", [](PlainPack& p) { p.bytes.pop_back(); }},
    };
    {
        // The undamaged form loads: the damage alone is what each case refuses.
        put("plain.pack", base.sealed());
        FilePackLoader::clear();
        ASSERT_TRUE(FilePackLoader::loadPack("plain.pack"));
        EXPECT_EQ(load("y.png"), "yy");
        FilePackLoader::clear();
        ASSERT_TRUE(FilePackLoader::loadPack("good.pack"));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainPack damaged = base;
        c.damage(damaged);
        put("damaged.pack", damaged.sealed());
        engine::testing::LogCapture log;
        EXPECT_FALSE(FilePackLoader::loadPack("damaged.pack"));
        EXPECT_EQ(log.count("error:"), 1u);
        EXPECT_EQ(FilePackLoader::_filePacks.size(), 1u);
        EXPECT_EQ(FilePackLoader::_fileRecords.size(), 1u);
        EXPECT_FALSE(FilePackLoader::existFileInPack("x.png"));
    }
    EXPECT_FALSE(FilePackLoader::loadPack("no-such.pack"));
}

}  // namespace
