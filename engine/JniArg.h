// One argument of a static Java call: a plain value as a jvalue, a string as a new
// Java string that is deleted with the argument.
#pragma once

#include <jni.h>

#include <string>

namespace engine {

class JniArg {
public:
    // A new Java string from UTF-8; ok() is false when Java could not make it.
    JniArg(JNIEnv* env, const std::string& text);
    JniArg(JNIEnv* env, const char* text);
    JniArg(JNIEnv* env, bool value);
    JniArg(JNIEnv* env, int value);
    JniArg(JNIEnv* env, long value);
    JniArg(JNIEnv* env, long long value);
    JniArg(JNIEnv* env, float value);
    JniArg(JNIEnv* env, double value);
    // A reference the caller keeps owning.
    JniArg(JNIEnv* env, jobject value);
    ~JniArg();
    JniArg(const JniArg&) = delete;
    JniArg& operator=(const JniArg&) = delete;

    jvalue value() const { return value_; }
    bool ok() const { return ok_; }

private:
    JNIEnv* env_;
    jvalue value_{};
    jobject owned_ = nullptr;
    bool ok_ = true;
};

}  // namespace engine
