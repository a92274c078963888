/*
 * Talks to the Java test classes through static JNI methods looked up by name and signature, so
 * the strings here must match the Java side exactly. A recorded call arrives as one string, which
 * parse() splits into a name and its arguments. Looking calls up by name filters that parsed list
 * here, while counting is left to the Java side.
 */
#include "support/JavaSide.h"

#include <gtest/gtest.h>

#include "engine/JniStaticMethod.h"
#include "kzq/core/MD5.h"

namespace testsupport {
namespace {

constexpr const char* kDevice = "kzq/host/Device";
constexpr const char* kRecorder = "kzq/host/Recorder";
// Between a recorded call's name and its arguments.
constexpr char kSeparator = '\x1f';

// Empty arguments are kept: "Mail.send", a separator, "a" and a final separator give the arguments
// "a" and "". An entry without a separator is a name with no arguments.
RecordedCall parse(const std::string& entry) {
    RecordedCall call;
    size_t at = entry.find(kSeparator);
    call.name = entry.substr(0, at);
    while (at != std::string::npos) {
        const size_t from = at + 1;
        at = entry.find(kSeparator, from);
        call.args.push_back(entry.substr(from, at == std::string::npos ? std::string::npos : at - from));
    }
    return call;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const RecordedCall& call) {
    out << call.name << "(";
    for (size_t i = 0; i < call.args.size(); ++i) out << (i ? ", " : "") << '"' << call.args[i] << '"';
    return out << ")";
}

void setAnswer(const std::string& key, const std::string& value) {
    engine::JniStaticMethod set(kDevice, "set", "(Ljava/lang/String;Ljava/lang/String;)V");
    // A fatal assertion leaves only this function, so the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(set) << "the app's jar is not on the class path";
    set.callVoid(key, value);
}

void resetJavaSide() {
    engine::JniStaticMethod(kDevice, "reset", "()V").callVoid();
    clearRecordedCalls();
}

std::vector<std::string> stringsOf(engine::JniStaticMethod& method, const engine::JniLocalRef<jobject>& array) {
    std::vector<std::string> out;
    // GetArrayLength must not be given a null array, so null ends here as an empty list.
    if (!array) return out;
    JNIEnv* env = method.env();
    const auto items = static_cast<jobjectArray>(array.get());
    const jsize count = env->GetArrayLength(items);
    for (jsize i = 0; i < count; ++i) {
        const engine::JniLocalRef<jobject> item(env, env->GetObjectArrayElement(items, i));
        out.push_back(engine::JniHelper::jstring2string(env, static_cast<jstring>(item.get())));
    }
    return out;
}

std::vector<RecordedCall> recordedCalls() {
    engine::JniStaticMethod calls(kRecorder, "calls", "()[Ljava/lang/String;");
    // EXPECT, since the ASSERT macros return void and cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(calls) << "the app's jar is not on the class path";
    std::vector<RecordedCall> out;
    for (const std::string& entry : stringsOf(calls, calls.callObject())) out.push_back(parse(entry));
    return out;
}

std::vector<RecordedCall> recordedCalls(const std::string& name) {
    std::vector<RecordedCall> out;
    // The loop keeps the returned temporary vector alive until it ends, so its matching elements
    // can be moved out instead of copied.
    for (RecordedCall& call : recordedCalls()) {
        if (call.name == name) out.push_back(std::move(call));
    }
    return out;
}

void clearRecordedCalls() { engine::JniStaticMethod(kRecorder, "clear", "()V").callVoid(); }

int recordedCallCount(const std::string& call) {
    engine::JniStaticMethod count(kRecorder, "count", "(Ljava/lang/String;)I");
    EXPECT_TRUE(count) << "the app's jar is not on the class path";
    return count.callInt(call);
}

std::vector<std::string> callNamesOf(const char* classPath) {
    engine::JniStaticMethod names(kRecorder, "callNamesOf", "(Ljava/lang/String;)[Ljava/lang/String;");
    return stringsOf(names, names.callObject(classPath));
}

std::vector<std::string> nativeNamesOf(const char* classPath) {
    engine::JniStaticMethod names("kzq/host/Natives", "nativeNamesOf", "(Ljava/lang/String;)[Ljava/lang/String;");
    return stringsOf(names, names.callObject(classPath));
}

std::string recordedSecret(const std::string& value) {
    kzq::MD5 md5;
    md5.update(value);
    std::string hex;
    md5.final(hex, true);
    return "md5:" + hex;
}

}  // namespace testsupport
