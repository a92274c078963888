/*
 * Builds a Java object through its no-argument constructor and then fills it through chained
 * setter calls. Construction must succeed first: without an object, every setter does nothing and
 * still returns the writer, so a chain needs no checks in between. Each setter clears its own Java
 * exception, so one failing field does not stop the next.
 */
#include "kzq/android/JavaRecordWriter.h"

#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "kzq/android/JniConvert.h"

namespace kzq {

JavaRecordWriter::JavaRecordWriter(JNIEnv* env, const char* classPath) : env_(env) {
    if (env_ == nullptr) return;
    class_ = engine::JniLocalRef<jclass>(env_, env_->FindClass(classPath));
    // failed() stands first so that a pending exception is cleared even though the class is null
    // as well.
    if (JniConvert::failed(env_, classPath) || !class_) {
        class_.reset();
        engine::log("error:JavaRecordWriter, no class %s", classPath);
        return;
    }
    const jmethodID constructor = env_->GetMethodID(class_.get(), "<init>", "()V");
    // Here class_ stays set while object_ is null, so ok() tests the object and not the class.
    if (JniConvert::failed(env_, classPath) || constructor == nullptr) return;
    object_ = engine::JniLocalRef<jobject>(env_, env_->NewObject(class_.get(), constructor));
    if (JniConvert::failed(env_, classPath)) object_.reset();
}

JavaRecordWriter::~JavaRecordWriter() = default;

// Looks the setter up on every call. Name and signature must both match: a Java setter taking long
// is not found through setInt.
jmethodID JavaRecordWriter::setterOf(const char* setter, const char* signature) const {
    if (!ok()) return nullptr;
    const jmethodID method = env_->GetMethodID(class_.get(), setter, signature);
    if (JniConvert::failed(env_, setter) || method == nullptr) return nullptr;
    return method;
}

JavaRecordWriter& JavaRecordWriter::setString(const char* setter, const std::string& value) {
    const jmethodID method = setterOf(setter, "(Ljava/lang/String;)V");
    if (method == nullptr) return *this;
    // Held in a local wrapper so that a long chain of setters does not pile up string references.
    const engine::JniLocalRef<jstring> text(env_, engine::JniHelper::newString(env_, value));
    if (!text) return *this;
    env_->CallVoidMethod(object_.get(), method, text.get());
    // Called for its side effect of clearing and logging the exception; the next JNI call must not
    // run with one pending.
    JniConvert::failed(env_, setter);
    return *this;
}

JavaRecordWriter& JavaRecordWriter::setLong(const char* setter, int64_t value) {
    const jmethodID method = setterOf(setter, "(J)V");
    if (method == nullptr) return *this;
    env_->CallVoidMethod(object_.get(), method, static_cast<jlong>(value));
    JniConvert::failed(env_, setter);
    return *this;
}

JavaRecordWriter& JavaRecordWriter::setInt(const char* setter, int32_t value) {
    const jmethodID method = setterOf(setter, "(I)V");
    if (method == nullptr) return *this;
    env_->CallVoidMethod(object_.get(), method, static_cast<jint>(value));
    JniConvert::failed(env_, setter);
    return *this;
}

JavaRecordWriter& JavaRecordWriter::setBoolean(const char* setter, bool value) {
    const jmethodID method = setterOf(setter, "(Z)V");
    if (method == nullptr) return *this;
    // Passed through C varargs, so the value must already be a JNI boolean constant.
    env_->CallVoidMethod(object_.get(), method, value ? JNI_TRUE : JNI_FALSE);
    JniConvert::failed(env_, setter);
    return *this;
}

}  // namespace kzq
