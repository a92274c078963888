// The engine's bridge to the Java virtual machine: the process's JavaVM, a JNIEnv
// per thread, static-method lookup, string conversion, the app package facts.
#pragma once

#include <jni.h>

#include <string>

namespace engine {

// A static Java method found by JniHelper::getStaticMethodInfo. classID is a local
// reference that the caller deletes (JniStaticMethod does it on destruction).
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    // Installs the process's virtual machine (the host does this once, before the
    // game runs); null means no Java is present and every lookup fails.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's environment, attaching the thread on first use; a thread
    // attached here is detached when it ends. Null without a virtual machine.
    static JNIEnv* getEnv();

    // Finds the static method by class path ("kzq/utils/IO"), name and JNI
    // signature. False when there is no virtual machine or the class or method is
    // missing; no Java exception is left pending and info is cleared.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                                    const char* signature);

    // The string's characters as UTF-8; "" for a null string. Characters outside
    // the basic plane become 4-byte sequences, unpaired surrogates U+FFFD.
    static std::string jstring2string(JNIEnv* env, jstring text);
    // A new local Java string from UTF-8 bytes (invalid bytes become U+FFFD);
    // null when Java cannot make it.
    static jstring newString(JNIEnv* env, const std::string& text);

    // Clears a pending Java exception; true when there was one.
    static bool clearException(JNIEnv* env);

    // The installed app package's file, as the shell reports it; "" until set.
    static void setApkPath(const std::string& path);
    static std::string getApkPath();
    // The app's package name, as the shell reports it; "" until set.
    static void setPackageName(const std::string& name);
    static std::string getPackageName();
};

}  // namespace engine
