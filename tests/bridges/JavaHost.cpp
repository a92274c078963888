#include "bridges/JavaHost.h"

#include <chrono>
#include <thread>

#include "engine/JniStaticMethod.h"
#include "kzq/core/WEventDispatchQueue.h"
#include "support/TestJvm.h"

namespace bridgetests {
namespace {

constexpr const char* kDevice = "kzq/host/Device";
constexpr const char* kRecorder = "kzq/host/Recorder";
constexpr const char* kStore = "kzq/googleiab/Store";
constexpr char kSeparator = '\x1f';

std::vector<std::string> stringsOf(engine::JniStaticMethod& method, const engine::JniLocalRef<jobject>& array) {
    std::vector<std::string> out;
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

RecordedCall parse(const std::string& entry) {
    RecordedCall call;
    size_t from = 0;
    size_t at = entry.find(kSeparator);
    call.name = entry.substr(0, at);
    while (at != std::string::npos) {
        from = at + 1;
        at = entry.find(kSeparator, from);
        call.args.push_back(entry.substr(from, at == std::string::npos ? std::string::npos : at - from));
    }
    return call;
}

::testing::Environment* const kJvm =
    ::testing::AddGlobalTestEnvironment(new testsupport::JvmEnvironment(/*withAppJar=*/true));

}  // namespace

std::ostream& operator<<(std::ostream& out, const RecordedCall& call) {
    out << call.name << "(";
    for (size_t i = 0; i < call.args.size(); ++i) out << (i ? ", " : "") << '"' << call.args[i] << '"';
    return out << ")";
}

void setAnswer(const std::string& key, const std::string& value) {
    engine::JniStaticMethod set(kDevice, "set", "(Ljava/lang/String;Ljava/lang/String;)V");
    ASSERT_TRUE(set) << "the app's jar is not on the class path";
    set.callVoid(key, value);
}

std::vector<RecordedCall> recordedCalls() {
    engine::JniStaticMethod calls(kRecorder, "calls", "()[Ljava/lang/String;");
    std::vector<RecordedCall> out;
    for (const std::string& entry : stringsOf(calls, calls.callObject())) out.push_back(parse(entry));
    return out;
}

std::vector<RecordedCall> recordedCalls(const std::string& name) {
    std::vector<RecordedCall> out;
    for (RecordedCall& call : recordedCalls()) {
        if (call.name == name) out.push_back(std::move(call));
    }
    return out;
}

std::vector<std::string> callNamesOf(const char* classPath) {
    engine::JniStaticMethod names(kRecorder, "callNamesOf", "(Ljava/lang/String;)[Ljava/lang/String;");
    return stringsOf(names, names.callObject(classPath));
}

std::vector<std::string> nativeNamesOf(const char* classPath) {
    engine::JniStaticMethod names("kzq/host/Natives", "nativeNamesOf", "(Ljava/lang/String;)[Ljava/lang/String;");
    return stringsOf(names, names.callObject(classPath));
}

std::string ownAtTheStore(const std::string& sku) {
    engine::JniStaticMethod own(kStore, "own", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    EXPECT_TRUE(own) << "the app's jar is not on the class path";
    return own.callString(sku, "inapp");
}

std::vector<std::string> storeOwned() {
    engine::JniStaticMethod owned(kStore, "owned", "()[Ljava/lang/String;");
    return stringsOf(owned, owned.callObject());
}

std::vector<std::string> storeConsumedOrders() {
    engine::JniStaticMethod consumed(kStore, "consumedOrders", "()[Ljava/lang/String;");
    return stringsOf(consumed, consumed.callObject());
}

void clearRecordedCalls() { engine::JniStaticMethod(kRecorder, "clear", "()V").callVoid(); }

bool drainUntil(const std::function<bool()>& done, std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        kzq::WEventDispatchQueue::getInstance().update(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void BridgeTest::SetUp() {
    ASSERT_NE(kJvm, nullptr);
    engine::JniStaticMethod(kDevice, "reset", "()V").callVoid();
    clearRecordedCalls();
}

}  // namespace bridgetests
