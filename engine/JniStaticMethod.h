// One static Java method, looked up by class path, name and JNI signature, and
// called with plain values. When it is missing every call does nothing and
// returns the fallback (false, 0, "" or a null reference).
#pragma once

#include <jni.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/JniArg.h"
#include "engine/JniHelper.h"
#include "engine/JniLocalRef.h"

namespace engine {

class JniStaticMethod {
public:
    // Looks the method up on the calling thread (see JniHelper::getStaticMethodInfo).
    JniStaticMethod(const char* classPath, const char* name, const char* signature);
    // Deletes the class reference.
    ~JniStaticMethod();
    JniStaticMethod(const JniStaticMethod&) = delete;
    JniStaticMethod& operator=(const JniStaticMethod&) = delete;

    // Whether the method was found.
    explicit operator bool() const { return info_.methodID != nullptr; }
    // The calling thread's environment; null when the method was not found.
    JNIEnv* env() const { return info_.env; }

    // Each call converts the arguments in order (strings become new Java strings,
    // deleted afterwards), calls, and returns the fallback when the method is
    // missing, an argument could not be converted or Java threw (the exception is
    // logged and cleared).
    template <class... Args>
    void callVoid(const Args&... args) {
        call([this](const jvalue* v) { info_.env->CallStaticVoidMethodA(info_.classID, info_.methodID, v); }, args...);
    }
    template <class... Args>
    bool callBoolean(const Args&... args) {
        jboolean result = JNI_FALSE;
        const bool done = call(
            [&](const jvalue* v) { result = info_.env->CallStaticBooleanMethodA(info_.classID, info_.methodID, v); },
            args...);
        return done && result == JNI_TRUE;
    }
    template <class... Args>
    int32_t callInt(const Args&... args) {
        jint result = 0;
        const bool done =
            call([&](const jvalue* v) { result = info_.env->CallStaticIntMethodA(info_.classID, info_.methodID, v); },
                 args...);
        return done ? static_cast<int32_t>(result) : 0;
    }
    template <class... Args>
    int64_t callLong(const Args&... args) {
        jlong result = 0;
        const bool done =
            call([&](const jvalue* v) { result = info_.env->CallStaticLongMethodA(info_.classID, info_.methodID, v); },
                 args...);
        return done ? static_cast<int64_t>(result) : 0;
    }
    // The returned object, owned by the caller; null on any failure.
    template <class... Args>
    JniLocalRef<jobject> callObject(const Args&... args) {
        jobject result = nullptr;
        const bool done = call(
            [&](const jvalue* v) { result = info_.env->CallStaticObjectMethodA(info_.classID, info_.methodID, v); },
            args...);
        JniLocalRef<jobject> owned(info_.env, result);
        if (!done) owned.reset();
        return owned;
    }
    // The returned string as UTF-8; "" for a null string and on any failure.
    template <class... Args>
    std::string callString(const Args&... args) {
        JniLocalRef<jobject> result = callObject(args...);
        return JniHelper::jstring2string(info_.env, static_cast<jstring>(result.get()));
    }

private:
    template <class Invoke, class... Args>
    bool call(Invoke invoke, const Args&... args);
    // Logs and clears an exception the call left; false when there was one.
    bool finish();

    JniMethodInfo info_;
    const char* classPath_;
    const char* name_;
};

template <class Invoke, class... Args>
bool JniStaticMethod::call(Invoke invoke, const Args&... args) {
    if (!*this) return false;
    const std::array<JniArg, sizeof...(Args)> converted{{JniArg(info_.env, args)...}};
    std::array<jvalue, sizeof...(Args)> values{};
    for (size_t i = 0; i < converted.size(); ++i) {
        if (!converted[i].ok()) return false;
        values[i] = converted[i].value();
    }
    invoke(values.data());
    return finish();
}

}  // namespace engine
