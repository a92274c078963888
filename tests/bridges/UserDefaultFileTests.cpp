// kzq::WUserDefault's files on a real VM: the internal file in the app's files
// folder, the copy in the shared storage, their payload byte for byte, and the
// device id kept through a missing or damaged internal file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bridges/JavaHost.h"
#include "engine/testing/LogCapture.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/WUserDefault.h"
#include "support/TempDir.h"
#include "support/TestJvm.h"

namespace bridgetests {
namespace {

using kzq::ClientUtils;
using kzq::CommonUtils;
using kzq::WUserDefault;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using testsupport::JvmEnvironment;

constexpr const char* kUDIDKey = "____UDIDKEY____";

std::string le32(uint32_t v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                       static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
}

// One entry of the plain payload: key length, key, stream length, the stream (a
// string's length and bytes).
std::string entry(const std::string& key, const std::string& text) {
    return le32(static_cast<uint32_t>(key.size())) + key + le32(static_cast<uint32_t>(text.size() + 4)) +
           le32(static_cast<uint32_t>(text.size())) + text;
}

std::string udidPayload(const std::string& udid) { return le32(1) + entry(kUDIDKey, udid); }

class UserDefaultFile : public BridgeTest {
protected:
    // Where the files must lie: the app's files folder, and the hidden folder of
    // the package in the shared storage (both under the VM's data folder here).
    static std::string internalPath() { return JvmEnvironment::dataDir() + "/files/.userdefault"; }
    static std::string externalPath() {
        return JvmEnvironment::dataDir() + "/sdcard/." + kzq::settings::kPackageName + "/.userdefault";
    }

    // Stores payload at path in the file envelope, as the store does.
    static void store(const std::string& path, const std::string& payload) {
        ASSERT_TRUE(CommonUtils::saveDataToFile(path, payload, kzq::settings::kUserDefaultKey,
                                                kzq::settings::kUserDefaultOffset, kzq::settings::kUserDefaultMask,
                                                true));
    }
    // Puts bytes at path, making its folders.
    static void plant(const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(CommonUtils::mkdir(path));
        testsupport::putFile(path, bytes);
    }
    // The payload stored at path; "<unreadable>" when it does not decode.
    static std::string payloadAt(const std::string& path) {
        std::string payload;
        if (!CommonUtils::loadDataFromFile(path, payload, kzq::settings::kUserDefaultKey,
                                           kzq::settings::kUserDefaultOffset, kzq::settings::kUserDefaultMask, true)) {
            return "<unreadable>";
        }
        return payload;
    }
};

TEST_F(UserDefaultFile, FreshInstallMakesTheDeviceIdAndWritesBothFiles) {
    ASSERT_FALSE(CommonUtils::isFileExist(internalPath()));
    const std::string udid = ClientUtils::getUDID();
    EXPECT_THAT(recordedCalls("Utils.createUUID"), SizeIs(1));
    EXPECT_EQ(udid.size(), 36U);
    EXPECT_EQ(WUserDefault::internalFilePath(), internalPath());
    EXPECT_EQ(WUserDefault::externalFilePath(), externalPath());
    EXPECT_EQ(payloadAt(internalPath()), udidPayload(udid));
    EXPECT_EQ(payloadAt(externalPath()), udidPayload(udid));
    EXPECT_EQ(ClientUtils::getUDID(), udid);
    EXPECT_THAT(recordedCalls("Utils.createUUID"), SizeIs(1));
}

TEST_F(UserDefaultFile, PayloadLayoutOfOneAndTwoEntries) {
    WUserDefault* defaults = WUserDefault::getInstance();
    defaults->put("k", "ab");
    // count 1, key length 1, "k", stream length 6, string length 2, "ab".
    const std::string one(
        "\x01\0\0\0"
        "\x01\0\0\0"
        "k"
        "\x06\0\0\0"
        "\x02\0\0\0"
        "ab",
        19);
    EXPECT_EQ(payloadAt(internalPath()), one);

    defaults->put("a\xE2\x98\x85", "");  // sorts before "k"; an empty string still has its length
    const std::string two(
        "\x02\0\0\0"
        "\x04\0\0\0"
        "a\xE2\x98\x85"
        "\x04\0\0\0"
        "\0\0\0\0"
        "\x01\0\0\0"
        "k"
        "\x06\0\0\0"
        "\x02\0\0\0"
        "ab",
        4 + (4 + 4 + 4 + 4) + (4 + 1 + 4 + 6));
    EXPECT_EQ(payloadAt(internalPath()), two);
    EXPECT_EQ(payloadAt(externalPath()), two);
    // Replaced whole, through a temporary file that does not stay behind.
    EXPECT_THAT(testsupport::TempDir::namesIn(JvmEnvironment::dataDir() + "/files"), ElementsAre(".userdefault"));
    // Stored enciphered and compressed, never in clear.
    EXPECT_EQ(testsupport::slurp(internalPath()).find("ab"), std::string::npos);
}

TEST_F(UserDefaultFile, GetAppendsAndAnAbsentKeyLeavesTheOutputAlone) {
    WUserDefault* defaults = WUserDefault::getInstance();
    std::string out = "pre-";
    EXPECT_FALSE(defaults->get("k", out));
    EXPECT_EQ(out, "pre-");
    defaults->put("k", "ab");
    defaults->put("k", "cd");  // replaces
    EXPECT_TRUE(defaults->get("k", out));
    EXPECT_TRUE(defaults->get("k", out));  // each read starts at the value's beginning
    EXPECT_EQ(out, "pre-cdcd");
    // What a restart reads back.
    defaults->readData();
    out.clear();
    EXPECT_TRUE(defaults->get("k", out));
    EXPECT_EQ(out, "cd");
}

TEST_F(UserDefaultFile, SharedCopyStandsInForAMissingInternalFile) {
    store(externalPath(), udidPayload("id-from-the-shared-copy"));
    EXPECT_EQ(ClientUtils::getUDID(), "id-from-the-shared-copy");
    EXPECT_THAT(recordedCalls("Utils.createUUID"), IsEmpty());
    // The internal file is written again from the copy.
    EXPECT_EQ(payloadAt(internalPath()), udidPayload("id-from-the-shared-copy"));

    // The next put writes both files.
    ASSERT_TRUE(CommonUtils::rmFile(internalPath()));
    ASSERT_TRUE(CommonUtils::rmFile(externalPath()));
    WUserDefault::getInstance()->put("music_on", "1");
    const std::string both = le32(2) + entry(kUDIDKey, "id-from-the-shared-copy") + entry("music_on", "1");
    EXPECT_EQ(payloadAt(internalPath()), both);
    EXPECT_EQ(payloadAt(externalPath()), both);
}

TEST_F(UserDefaultFile, DeviceIdSurvivesADamagedInternalFile) {
    const std::string saved = udidPayload("id-that-must-survive");
    store(internalPath(), saved);
    const std::string good = testsupport::slurp(internalPath());
    struct Case {
        const char* name;
        std::string bytes;  // of the internal file
    };
    std::string flipped = good;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x20);
    const testsupport::TempDir scratch;
    std::string cutShort;  // a sound envelope around a payload that ends inside its entry
    {
        const std::string path = scratch.file("short");
        store(path, saved.substr(0, saved.size() - 3));
        cutShort = testsupport::slurp(path);
    }
    std::string otherKey;  // a sound envelope under another key
    {
        const std::string path = scratch.file("other");
        ASSERT_TRUE(CommonUtils::saveDataToFile(path, saved, "another key", 1, 2, true));
        otherKey = testsupport::slurp(path);
    }
    const Case cases[] = {
        {"empty", ""},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"one bit changed", flipped},
        {"another key", otherKey},
        {"payload cut short", cutShort},
    };
    store(externalPath(), saved);
    WUserDefault* defaults = WUserDefault::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plant(internalPath(), c.bytes);
        const engine::testing::LogCapture log;
        defaults->readData();
        std::string udid;
        EXPECT_TRUE(defaults->get(kUDIDKey, udid));
        EXPECT_EQ(udid, "id-that-must-survive");
        EXPECT_EQ(payloadAt(internalPath()), saved);  // mended from the copy
        EXPECT_TRUE(log.contains("error:WUserDefault::readData, damaged file"));
    }
    plant(internalPath(), "garbage");
    EXPECT_EQ(ClientUtils::getUDID(), "id-that-must-survive");
    EXPECT_THAT(recordedCalls("Utils.createUUID"), IsEmpty());
}

TEST_F(UserDefaultFile, DamagedInternalFileWithoutACopyStartsAfresh) {
    plant(internalPath(), "garbage");
    const std::string udid = ClientUtils::getUDID();
    EXPECT_THAT(recordedCalls("Utils.createUUID"), SizeIs(1));
    EXPECT_EQ(payloadAt(internalPath()), udidPayload(udid));
    EXPECT_EQ(payloadAt(externalPath()), udidPayload(udid));
}

TEST_F(UserDefaultFile, InternalFileWinsOverTheSharedCopy) {
    store(internalPath(), udidPayload("inner"));
    store(externalPath(), udidPayload("outer"));
    EXPECT_EQ(ClientUtils::getUDID(), "inner");
    EXPECT_EQ(payloadAt(externalPath()), udidPayload("outer"));  // untouched until a put
}

TEST_F(UserDefaultFile, KilledSavesLeaveNoTemporaryFilesAndAFailedSaveSaysSo) {
    const auto folderOf = [](const std::string& path) { return path.substr(0, path.rfind('/') + 1); };
    const std::vector<std::string> stale = {folderOf(internalPath()) + "..userdefault.4242.0.tmp",
                                            folderOf(externalPath()) + "..userdefault.4243.7.tmp"};
    for (const std::string& path : stale) plant(path, "left by a killed save");
    store(internalPath(), udidPayload("kept"));
    WUserDefault* defaults = WUserDefault::getInstance();
    defaults->readData();
    for (const std::string& path : stale) EXPECT_FALSE(CommonUtils::isFileExist(path)) << path;
    EXPECT_EQ(ClientUtils::getUDID(), "kept");

    // A folder where the internal file belongs: that write fails, the copy's does not.
    ASSERT_TRUE(CommonUtils::rmFile(internalPath()));
    ASSERT_TRUE(CommonUtils::mkdir(internalPath() + "/"));
    const engine::testing::LogCapture log;
    defaults->put("key", "value");
    EXPECT_TRUE(log.contains("error:WUserDefault::saveData, save failed, path=" + internalPath()));
    EXPECT_EQ(log.count("error:"), 1u);
    EXPECT_EQ(::rmdir(internalPath().c_str()), 0);
}

TEST_F(UserDefaultFile, SharedStorageIsUsedOnlyWhenTheDeviceAllows) {
    setAnswer("device.externalReadable", "false");
    setAnswer("device.externalWritable", "false");
    store(externalPath(), udidPayload("unreadable copy"));
    const std::string udid = ClientUtils::getUDID();
    EXPECT_NE(udid, "unreadable copy");
    EXPECT_EQ(payloadAt(internalPath()), udidPayload(udid));
    EXPECT_EQ(payloadAt(externalPath()), udidPayload("unreadable copy"));  // not written either
}

}  // namespace
}  // namespace bridgetests
