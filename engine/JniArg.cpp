/*
 * Packs one C++ value into the jvalue member for its Java type, the overload being picked by the
 * argument's C++ type. Only the string constructors set owned_, so the destructor deletes the
 * string made here and leaves a passed jobject to its caller.
 */
#include "engine/JniArg.h"

#include "engine/JniHelper.h"

namespace engine {

JniArg::JniArg(JNIEnv* env, const std::string& text) : env_(env) {
    owned_ = JniHelper::newString(env, text);
    value_.l = owned_;
    ok_ = owned_ != nullptr;
}

// Null text becomes an empty Java string, not a Java null.
JniArg::JniArg(JNIEnv* env, const char* text) : JniArg(env, std::string(text != nullptr ? text : "")) {}

JniArg::JniArg(JNIEnv* env, bool value) : env_(env) { value_.z = value ? JNI_TRUE : JNI_FALSE; }

JniArg::JniArg(JNIEnv* env, int value) : env_(env) { value_.i = static_cast<jint>(value); }

JniArg::JniArg(JNIEnv* env, long value) : env_(env) { value_.j = static_cast<jlong>(value); }

JniArg::JniArg(JNIEnv* env, long long value) : env_(env) { value_.j = static_cast<jlong>(value); }

JniArg::JniArg(JNIEnv* env, float value) : env_(env) { value_.f = value; }

JniArg::JniArg(JNIEnv* env, double value) : env_(env) { value_.d = value; }

JniArg::JniArg(JNIEnv* env, jobject value) : env_(env) { value_.l = value; }

JniArg::~JniArg() {
    if (owned_ != nullptr && env_ != nullptr) env_->DeleteLocalRef(owned_);
}

}  // namespace engine
