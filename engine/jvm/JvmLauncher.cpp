#include "engine/jvm/JvmLauncher.h"

#include <jni.h>

#include <mutex>

#include "engine/JniHelper.h"
#include "engine/Log.h"

namespace engine {
namespace {

// The heap the app's Java side needs is small; the host is not a server.
constexpr const char* kMaxHeap = "-Xmx64m";
// -Xrs: the host keeps its own SIGINT and SIGTERM handling.
constexpr const char* kReduceSignals = "-Xrs";
constexpr const char* kSerialGc = "-XX:+UseSerialGC";
// The app's native library as the Java side loads it (System.loadLibrary). Its
// code is linked into this process, which says so with JNI_OnLoad_quorvane
// below; the two names must agree.
constexpr const char* kNativeLibrary = "quorvane";

std::mutex g_startMutex;
bool g_running = false;

std::string joinClassPath(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) joined += ':';
        joined += part;
    }
    return joined;
}

}  // namespace

bool JvmLauncher::start(const Config& config) {
    std::lock_guard<std::mutex> lock(g_startMutex);
    if (g_running) {
        log("error:JvmLauncher::start, a virtual machine already runs in this process");
        return false;
    }
    std::vector<std::string> texts = {kMaxHeap,
                                      kReduceSignals,
                                      kSerialGc,
                                      "-Djava.class.path=" + joinClassPath(config.classPath),
                                      "-Dapp.dataDir=" + config.dataDir,
                                      "-Dapp.apkPath=" + config.apkPath,
                                      "-Dapp.packageName=" + config.packageName,
                                      std::string("-Dapp.nativeLibrary=") + kNativeLibrary};
    for (const auto& [name, value] : config.properties) texts.push_back("-D" + name + "=" + value);
    for (const std::string& option : config.options) texts.push_back(option);

    if (config.printHook != nullptr) texts.emplace_back("vfprintf");
    std::vector<JavaVMOption> options(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        options[i].optionString = texts[i].data();
        options[i].extraInfo = nullptr;
    }
    if (config.printHook != nullptr) options.back().extraInfo = reinterpret_cast<void*>(config.printHook);
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint result = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
    if (result != JNI_OK) {
        log("error:JvmLauncher::start, JNI_CreateJavaVM failed, result=%d", static_cast<int>(result));
        return false;
    }
    JniHelper::setApkPath(config.apkPath);
    JniHelper::setPackageName(config.packageName);
    JniHelper::setJavaVM(vm);
    g_running = true;
    return true;
}

bool JvmLauncher::isRunning() {
    std::lock_guard<std::mutex> lock(g_startMutex);
    return g_running;
}

}  // namespace engine

// Marks the app's native library as linked into the process: the Java side's
// System.loadLibrary("quorvane") then binds its native methods to the exported
// Java_... functions of this process (the executable exports its symbols).
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_quorvane(JavaVM* vm, void* reserved) {
    (void)vm;
    (void)reserved;
    return JNI_VERSION_1_8;
}
