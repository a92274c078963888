// The Java side's question where a packed file lies, asked through the native
// method of "kzq/utils/FilePackHelper" as the app calls it.
#include <gtest/gtest.h>

#include <string>

#include "bridges/JavaHost.h"
#include "engine/JniHelper.h"
#include "engine/JniLocalRef.h"
#include "kzq/android/FilePackBridge.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/FilePackConfig.h"
#include "kzq/core/FilePackLoader.h"
#include "kzq/core/FilePackSaver.h"
#include "support/TempDir.h"

namespace bridgetests {
namespace {

constexpr const char* kHelper = "kzq/utils/FilePackHelper";
constexpr const char* kSignature = "(Ljava/lang/String;)Lkzq/utils/FilePackHelper$FilePackRecord;";

class FilePackBridge : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        env_ = engine::JniHelper::getEnv();
        ASSERT_NE(env_, nullptr);
        helper_ = engine::JniLocalRef<jclass>(env_, env_->FindClass(kHelper));
        ASSERT_TRUE(helper_) << "the app's jar lacks " << kHelper;
        // The app's loader binds the native by its name; here it is bound by hand.
        JNINativeMethod method{const_cast<char*>("nativeGetFilePackRecord"), const_cast<char*>(kSignature),
                               reinterpret_cast<void*>(&Java_kzq_utils_FilePackHelper_nativeGetFilePackRecord)};
        ASSERT_EQ(env_->RegisterNatives(helper_.get(), &method, 1), JNI_OK);
        kzq::FilePackLoader::clear();
        kzq::FilePackLoader::setResPathLookup([](const std::string& name, std::string& path, bool& inBundle) {
            path = name;
            inBundle = false;
            return kzq::CommonUtils::isFileExist(name);
        });
    }
    void TearDown() override {
        kzq::FilePackLoader::setResPathLookup(nullptr);
        kzq::FilePackLoader::clear();
    }

    // What Java's nativeGetFilePackRecord(name) answers, read back through the getters.
    struct Answer {
        bool null = true;
        std::string path;
        bool inBundle = false;
        int64_t start = 0;
        int64_t size = 0;
    };
    Answer ask(const std::string& name) {
        Answer answer;
        const jmethodID lookup = env_->GetStaticMethodID(helper_.get(), "nativeGetFilePackRecord", kSignature);
        const engine::JniLocalRef<jstring> text(env_, engine::JniHelper::newString(env_, name));
        const engine::JniLocalRef<jobject> record(env_,
                                                  env_->CallStaticObjectMethod(helper_.get(), lookup, text.get()));
        EXPECT_FALSE(engine::JniHelper::clearException(env_));
        if (!record) return answer;
        const engine::JniLocalRef<jclass> type(env_, env_->GetObjectClass(record.get()));
        auto method = [&](const char* n, const char* s) { return env_->GetMethodID(type.get(), n, s); };
        // Each getter's exception is checked before the next JNI call (-Xcheck:jni).
        const engine::JniLocalRef<jstring> path(
            env_,
            static_cast<jstring>(env_->CallObjectMethod(record.get(), method("getFilePath", "()Ljava/lang/String;"))));
        EXPECT_FALSE(engine::JniHelper::clearException(env_));
        answer.null = false;
        answer.path = engine::JniHelper::jstring2string(env_, path.get());
        answer.inBundle = env_->CallBooleanMethod(record.get(), method("isInBundle", "()Z")) == JNI_TRUE;
        EXPECT_FALSE(engine::JniHelper::clearException(env_));
        answer.start = env_->CallLongMethod(record.get(), method("getStartOffset", "()J"));
        EXPECT_FALSE(engine::JniHelper::clearException(env_));
        answer.size = env_->CallLongMethod(record.get(), method("getSize", "()J"));
        EXPECT_FALSE(engine::JniHelper::clearException(env_));
        return answer;
    }

    JNIEnv* env_ = nullptr;
    engine::JniLocalRef<jclass> helper_;
};

TEST_F(FilePackBridge, AnswersWhereAPackedFileLiesAndNullForOthers) {
    testsupport::TempDir dir;
    const std::string first = dir.file("first.png");
    const std::string second = dir.file("second.lua");
    ASSERT_TRUE(kzq::CommonUtils::writeFile(first, "0123456789"));
    ASSERT_TRUE(kzq::CommonUtils::writeFile(second, "return 1"));
    const std::string packPath = dir.file("p.pack");
    kzq::FilePackConfig::_saverVersion = 0;
    ASSERT_TRUE(kzq::FilePackSaver::save(packPath, std::vector<std::string>{first, second}));

    EXPECT_TRUE(ask(second).null) << "nothing is registered yet";
    ASSERT_TRUE(kzq::FilePackLoader::loadPack(packPath));
    kzq::FilePack pack;
    kzq::FilePackRecord record;
    ASSERT_TRUE(kzq::FilePackLoader::getFileInfo(second, pack, record));
    const Answer answer = ask(second);
    ASSERT_FALSE(answer.null);
    EXPECT_EQ(answer.path, packPath);
    EXPECT_FALSE(answer.inBundle);
    EXPECT_EQ(answer.start, record.offset);
    EXPECT_EQ(answer.size, 8);
    EXPECT_EQ(ask(first).start, 12 + 81 * 2) << "the first file follows the header block";
    EXPECT_TRUE(ask(dir.file("absent.png")).null);
}

}  // namespace
}  // namespace bridgetests
