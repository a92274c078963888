// Starts the one in-process Java virtual machine that stands in for the phone's
// Java side, and hands it to the engine's Java bridge (engine::JniHelper). The
// app's native library is this process: the Java side loads it by the name in
// "app.nativeLibrary", and its native methods bind to the process's exported
// Java_... functions (executables that link this library export their symbols).
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class JvmLauncher {
public:
    struct Config {
        // Jars and folders of the class path, in order.
        std::vector<std::string> classPath;
        // The folder standing in for the phone's storage ("app.dataDir").
        std::string dataDir;
        // The installed app package ("app.apkPath", and JniHelper::getApkPath).
        std::string apkPath;
        // The app's package name ("app.packageName", and JniHelper::getPackageName).
        std::string packageName;
        // Further system properties, name and value.
        std::vector<std::pair<std::string, std::string>> properties;
        // Further options of the virtual machine ("-Xcheck:jni").
        std::vector<std::string> options;
        // Receives everything the virtual machine itself prints (its warnings
        // too) in place of standard output; null: printed as usual.
        int (*printHook)(FILE* stream, const char* format, va_list args) = nullptr;
    };

    // Creates the virtual machine on the calling thread (which stays attached),
    // sets the app package facts and installs it in JniHelper. A process can hold
    // one virtual machine only: false (with a log line) when one already runs or
    // creation fails. The machine lives until the process ends.
    static bool start(const Config& config);
    // Whether start has succeeded in this process.
    static bool isRunning();
};

}  // namespace engine
