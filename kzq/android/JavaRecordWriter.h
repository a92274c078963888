// A new Java record object filled field by field on the way out of a bridge: made
// with its constructor "<init>" "()V", then one setter call per field. A missing
// class, constructor or setter, or a Java exception, is logged and leaves the
// record without that field (and without any object when the class is missing).
#pragma once

#include <jni.h>

#include <cstdint>
#include <string>

#include "engine/JniLocalRef.h"

namespace kzq {

class JavaRecordWriter {
public:
    // A new object of classPath ("com/google/iab/Purchase"); see ok().
    JavaRecordWriter(JNIEnv* env, const char* classPath);
    // Deletes the class reference (and the object, unless taken).
    ~JavaRecordWriter();
    JavaRecordWriter(const JavaRecordWriter&) = delete;
    JavaRecordWriter& operator=(const JavaRecordWriter&) = delete;

    // Whether the object was made.
    bool ok() const { return static_cast<bool>(object_); }
    // Setters by name: "(Ljava/lang/String;)V", "(J)V", "(I)V", "(Z)V".
    JavaRecordWriter& setString(const char* setter, const std::string& value);
    JavaRecordWriter& setLong(const char* setter, int64_t value);
    JavaRecordWriter& setInt(const char* setter, int32_t value);
    JavaRecordWriter& setBoolean(const char* setter, bool value);
    // The object, still owned here; null when not made.
    jobject get() const { return object_.get(); }

private:
    jmethodID setterOf(const char* setter, const char* signature) const;

    JNIEnv* env_;
    engine::JniLocalRef<jclass> class_;
    engine::JniLocalRef<jobject> object_;
};

}  // namespace kzq
