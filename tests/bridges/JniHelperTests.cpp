// The engine's Java bridge helper on a real VM: lookup, strings both ways,
// thread attachment, Java exceptions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "bridges/JavaHost.h"
#include "engine/JniHelper.h"
#include "engine/JniLocalRef.h"
#include "engine/JniStaticMethod.h"
#include "engine/testing/LogCapture.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/CountDownLatch.h"
#include "support/TestJvm.h"

namespace bridgetests {
namespace {

using engine::JniHelper;
using engine::JniMethodInfo;
using engine::JniStaticMethod;

class JniHelperTest : public BridgeTest {};

TEST_F(JniHelperTest, LookupFindsOnlyTheExactMethodAndLeavesNoException) {
    struct Case {
        const char* classPath;
        const char* name;
        const char* signature;
        bool found;
    };
    const Case cases[] = {
        {"kzq/utils/IO", "getInternalFilesDir", "()Ljava/lang/String;", true},
        {"kzq/utils/IO", "rmdir", "(Ljava/lang/String;)Z", true},
        {"kzq/utils/IO", "rmdir", "(Ljava/lang/String;)V", false},               // wrong return type
        {"kzq/utils/IO", "getInternalFilesdir", "()Ljava/lang/String;", false},  // case matters
        {"kzq/utils/Nope", "getInternalFilesDir", "()Ljava/lang/String;", false},
        {"kzq.utils.IO", "getInternalFilesDir", "()Ljava/lang/String;", false},  // dots are no class path
        {"kzq/utils/IO", "getInternalFilesDir", "(", false},                     // malformed signature
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.classPath) + "." + c.name + c.signature);
        JniMethodInfo info;
        const bool found = JniHelper::getStaticMethodInfo(info, c.classPath, c.name, c.signature);
        EXPECT_EQ(found, c.found);
        JNIEnv* env = JniHelper::getEnv();
        ASSERT_NE(env, nullptr);
        EXPECT_FALSE(env->ExceptionCheck());
        if (found) {
            EXPECT_NE(info.methodID, nullptr);
            env->DeleteLocalRef(info.classID);
        } else {
            EXPECT_EQ(info.classID, nullptr);
            EXPECT_EQ(info.methodID, nullptr);
        }
    }
}

TEST_F(JniHelperTest, StringsRoundTripThroughJavaAsUtf8) {
    struct Case {
        std::string utf8;
        jsize javaLength;  // UTF-16 units
    };
    const Case cases[] = {
        {"", 0},
        {"plain ascii", 11},
        {"\xE7\xB9\x81\xE9\xAB\x94", 2},       // two CJK characters
        {"\xF0\x9F\x8E\xB0 jackpot", 10},      // outside the basic plane: a surrogate pair
        {std::string("nul\0inside", 10), 10},  // embedded NUL survives
    };
    JNIEnv* env = JniHelper::getEnv();
    ASSERT_NE(env, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        const engine::JniLocalRef<jstring> made(env, JniHelper::newString(env, c.utf8));
        ASSERT_TRUE(made);
        EXPECT_EQ(env->GetStringLength(made.get()), c.javaLength);
        EXPECT_EQ(JniHelper::jstring2string(env, made.get()), c.utf8);
        // Through a Java method and back.
        JniStaticMethod valueOf("java/lang/String", "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;");
        EXPECT_EQ(valueOf.callString(c.utf8), c.utf8);
    }
}

TEST_F(JniHelperTest, MalformedTextBecomesReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"a\xFF"
         "b",
         "a" + replacement + "b"},                                  // a byte that starts nothing
        {"\xC0\xAF", replacement + replacement},                    // overlong '/'
        {"\xED\xA0\x80", replacement + replacement + replacement},  // a surrogate written as UTF-8
        {"cut \xE6\x97", "cut " + replacement + replacement},       // sequence cut short
    };
    JNIEnv* env = JniHelper::getEnv();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        const engine::JniLocalRef<jstring> made(env, JniHelper::newString(env, c.in));
        EXPECT_EQ(JniHelper::jstring2string(env, made.get()), c.out);
    }
    // A lone surrogate made on the Java side.
    const jchar lone[] = {'x', 0xD83C};
    const engine::JniLocalRef<jstring> odd(env, env->NewString(lone, 2));
    EXPECT_EQ(JniHelper::jstring2string(env, odd.get()), "x" + replacement);
    EXPECT_EQ(JniHelper::jstring2string(env, nullptr), "");
}

TEST_F(JniHelperTest, JavaExceptionGivesTheFallbackAndIsCleared) {
    engine::testing::LogCapture log;
    JniStaticMethod parseInt("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I");
    ASSERT_TRUE(parseInt);
    EXPECT_EQ(parseInt.callInt("not a number"), 0);
    EXPECT_FALSE(parseInt.env()->ExceptionCheck());
    EXPECT_TRUE(log.contains("error:JniStaticMethod::call, Java threw, method=java/lang/Integer.parseInt"));
    EXPECT_EQ(parseInt.callInt("42"), 42);  // the environment is usable again
}

TEST_F(JniHelperTest, TheCheckedVmReportsACallThatSkipsTheExceptionCheck) {
    JNIEnv* env = JniHelper::getEnv();
    ASSERT_NE(env, nullptr);
    const int before = testsupport::JvmEnvironment::takeJniWarnings();
    const engine::JniLocalRef<jclass> integer(env, env->FindClass("java/lang/Integer"));
    ASSERT_FALSE(JniHelper::clearException(env));
    const jmethodID parseInt = env->GetStaticMethodID(integer.get(), "parseInt", "(Ljava/lang/String;)I");
    ASSERT_FALSE(JniHelper::clearException(env));
    const engine::JniLocalRef<jstring> text(env, JniHelper::newString(env, "42"));
    EXPECT_EQ(env->CallStaticIntMethod(integer.get(), parseInt, text.get()), 42);
    // The next JNI call without asking whether parseInt threw: a wrong call.
    EXPECT_EQ(env->GetStringLength(text.get()), 2);
    EXPECT_GE(testsupport::JvmEnvironment::takeJniWarnings(), 1) << "the VM checks no JNI calls";
    EXPECT_EQ(before, 0);
}

TEST_F(JniHelperTest, NullStringAnswerReadsAsEmpty) {
    // System.getProperty answers null for an unknown key.
    JniStaticMethod getProperty("java/lang/System", "getProperty", "(Ljava/lang/String;)Ljava/lang/String;");
    EXPECT_EQ(getProperty.callString("no.such.property"), "");
    EXPECT_EQ(getProperty.callString("app.packageName"), kzq::settings::kPackageName);
}

TEST_F(JniHelperTest, OtherThreadsAttachOnDemandAndDetachAtTheirEnd) {
    JniStaticMethod activeCount("java/lang/Thread", "activeCount", "()I");
    const int before = activeCount.callInt();
    constexpr int kThreads = 6;
    kzq::CountDownLatch attached;
    attached.init(kThreads);
    kzq::CountDownLatch release;
    release.init(1);
    std::vector<std::string> answers(kThreads);
    std::vector<std::thread> threads;
    setAnswer("device.language", "de_DE");
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            answers[i] = JniStaticMethod("kzq/utils/Utils", "getCurrentLanguage", "()Ljava/lang/String;").callString();
            attached.countDown();
            release.wait();
        });
    }
    attached.wait();
    EXPECT_EQ(JniStaticMethod("java/lang/Thread", "activeCount", "()I").callInt(), before + kThreads);
    release.countDown();
    for (std::thread& t : threads) t.join();
    for (const std::string& answer : answers) EXPECT_EQ(answer, "de_DE");
    EXPECT_EQ(JniStaticMethod("java/lang/Thread", "activeCount", "()I").callInt(), before);
}

TEST_F(JniHelperTest, WithoutAVirtualMachineEveryLookupFails) {
    JavaVM* vm = JniHelper::getJavaVM();
    ASSERT_NE(vm, nullptr);
    JniHelper::setJavaVM(nullptr);
    JniMethodInfo info;
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "kzq/utils/IO", "getInternalFilesDir", "()Ljava/lang/String;"));
    EXPECT_EQ(JniStaticMethod("kzq/utils/Utils", "getUDID", "()Ljava/lang/String;").callString(), "");
    JniHelper::setJavaVM(vm);
    EXPECT_TRUE(recordedCalls().empty());
}

}  // namespace
}  // namespace bridgetests
