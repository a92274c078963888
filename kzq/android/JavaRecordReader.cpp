/*
 * Looks up each getter on the object's own class, calls it and clears any Java exception before
 * returning. Strings go through the object path, while numbers are called directly.
 */
#include "kzq/android/JavaRecordReader.h"

#include "kzq/android/JniConvert.h"

namespace kzq {

JavaRecordReader::JavaRecordReader(JNIEnv* env, jobject object) : env_(env), object_(object) {
    // Folds a null env into the null-object case, so later methods need to test only object_.
    if (env_ == nullptr) object_ = nullptr;
    if (object_ != nullptr) class_ = engine::JniLocalRef<jclass>(env_, env_->GetObjectClass(object_));
}

jmethodID JavaRecordReader::getterOf(const char* getter, const char* signature) const {
    if (object_ == nullptr || !class_) return nullptr;
    const jmethodID method = env_->GetMethodID(class_.get(), getter, signature);
    // A failed lookup leaves an exception pending, which must be cleared before the next JNI call.
    if (JniConvert::failed(env_, getter)) return nullptr;
    return method;
}

std::string JavaRecordReader::getString(const char* getter) const {
    const engine::JniLocalRef<jobject> text = getObject(getter, "()Ljava/lang/String;");
    // The text is copied out before the local reference is released at the end of this function.
    return JniConvert::toString(env_, static_cast<jstring>(text.get()));
}

int64_t JavaRecordReader::getLong(const char* getter) const {
    const jmethodID method = getterOf(getter, "()J");
    if (method == nullptr) return 0;
    const jlong value = env_->CallLongMethod(object_, method);
    // After an exception the returned number means nothing, so it is replaced by 0.
    return JniConvert::failed(env_, getter) ? 0 : static_cast<int64_t>(value);
}

int32_t JavaRecordReader::getInt(const char* getter) const {
    const jmethodID method = getterOf(getter, "()I");
    if (method == nullptr) return 0;
    const jint value = env_->CallIntMethod(object_, method);
    return JniConvert::failed(env_, getter) ? 0 : static_cast<int32_t>(value);
}

engine::JniLocalRef<jobject> JavaRecordReader::getObject(const char* getter, const char* signature) const {
    const jmethodID method = getterOf(getter, signature);
    if (method == nullptr) return {};
    engine::JniLocalRef<jobject> value(env_, env_->CallObjectMethod(object_, method));
    // The check comes after the reference is wrapped; the wrapper holds the result whichever way
    // this returns.
    if (JniConvert::failed(env_, getter)) return {};
    return value;
}

}  // namespace kzq
