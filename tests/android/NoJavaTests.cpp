// Without a Java VM in the process: every lookup fails, every bridge falls back,
// and the packaged assets are still read from the app package.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/JniHelper.h"
#include "engine/JniStaticMethod.h"
#include "kzq/android/AndroidUtils.h"
#include "kzq/android/ApkAssetsReader.h"
#include "support/BridgeFallbacks.h"
#include "support/TempDir.h"

namespace {

using engine::JniHelper;
using kzq::AndroidUtils;
using kzq::ApkAssetsReader;
using ::testing::IsEmpty;

// The engine learns the package's path from the shell before the game runs.
class AppPackage : public ::testing::Environment {
public:
    void SetUp() override { JniHelper::setApkPath(QUORVANE_APK); }
};
// Registering in a namespace-scope initialiser gets the environment in place before main runs the
// tests, so SetUp sets the path ahead of the first one. GoogleTest owns the object and deletes it;
// the variable exists only to make the call happen.
[[maybe_unused]] ::testing::Environment* const kAppPackage = ::testing::AddGlobalTestEnvironment(new AppPackage);

// Reads the expected bytes from the resources folder on disk, independently of the package reader
// under test.
std::string resource(const std::string& name) { return testsupport::slurp(QUORVANE_RESOURCES_DIR "/" + name); }

TEST(NoJava, LookupsFailAndBridgesFallBack) {
    // Fatal on purpose: with a VM present, the fallbacks expected below would not apply.
    ASSERT_EQ(JniHelper::getJavaVM(), nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    engine::JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "kzq/utils/IO", "getInternalFilesDir", "()Ljava/lang/String;"));
    EXPECT_FALSE(engine::JniStaticMethod("kzq/utils/IO", "rmdir", "(Ljava/lang/String;)Z"));
    EXPECT_EQ(JniHelper::jstring2string(nullptr, nullptr), "");
    EXPECT_THAT(testsupport::bridgesNotAtFallback(), IsEmpty());
    EXPECT_EQ(AndroidUtils::getInternalDocumentDirectory(), "");
    EXPECT_EQ(AndroidUtils::getInternalTempDirectory(), "");
    EXPECT_EQ(AndroidUtils::getExternalPublicDirectory(), "");
}

TEST(NoJava, AppPackageFactsAreTheEnginesOwn) {
    JniHelper::setPackageName("kzq.example");
    EXPECT_EQ(AndroidUtils::getPackageName(), "kzq.example");
    EXPECT_EQ(JniHelper::getApkPath(), QUORVANE_APK);
}

TEST(ApkAssetsReader, NamesWithOrWithoutTheAssetsFolder) {
    ApkAssetsReader* reader = ApkAssetsReader::getInstance();
    ASSERT_EQ(reader, ApkAssetsReader::getInstance());
    struct Case {
        const char* name;
        bool exists;
    };
    // One leading "assets/" is optional, so both spellings of the probe are found, but a doubled
    // prefix is not. The manifest is not found under either spelling, because names resolve only
    // inside the assets folder. The empty name is simply absent.
    const Case cases[] = {{"test/apk-probe.txt", true},   {"assets/test/apk-probe.txt", true},
                          {"test/apk-probe.png", true},   {"assets/assets/test/apk-probe.txt", false},
                          {"AndroidManifest.xml", false}, {"assets/AndroidManifest.xml", false},
                          {"test/missing.txt", false},    {"", false}};
    for (const Case& c : cases) EXPECT_EQ(reader->isFileExist(c.name), c.exists) << c.name;
}

TEST(ApkAssetsReader, WholeContentAndSize) {
    ApkAssetsReader* reader = ApkAssetsReader::getInstance();
    for (const char* name : {"test/apk-probe.txt", "test/apk-probe.png"}) {
        SCOPED_TRACE(name);
        // Starts at -1, a value no read can produce, so a size that was never written cannot pass
        // for a result.
        int size = -1;
        std::unique_ptr<unsigned char[]> bytes(reader->getFileData(name, &size));
        ASSERT_NE(bytes, nullptr);
        // The string is built from the reported size because a PNG contains zero bytes, which
        // would cut short a string built from the pointer alone.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.get()), static_cast<size_t>(size)), resource(name));
        // The size pointer may be null, and the prefixed name must work here as it does in
        // isFileExist.
        std::unique_ptr<unsigned char[]> again(reader->getFileData(std::string("assets/") + name, nullptr));
        EXPECT_NE(again, nullptr);
    }
    int size = -1;
    EXPECT_EQ(reader->getFileData("test/missing.txt", &size), nullptr);
    // A failed read still writes the size, replacing the -1 with 0.
    EXPECT_EQ(size, 0);
    std::string data;
    EXPECT_TRUE(AndroidUtils::readRes("test/apk-probe.txt", true, data));
    EXPECT_EQ(data, resource("test/apk-probe.txt"));
}

}  // namespace
