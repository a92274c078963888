// Reads a Java record object on the way into a native: each field through its
// getter, found on the object's class by name and signature. A null object, a
// missing getter or a Java exception reads as the field's fallback ("", 0, a
// null reference), never as a fault.
#pragma once

#include <jni.h>

#include <cstdint>
#include <string>

#include "engine/JniLocalRef.h"

namespace kzq {

class JavaRecordReader {
public:
    // object is borrowed, not deleted; null reads every field as its fallback.
    JavaRecordReader(JNIEnv* env, jobject object);
    JavaRecordReader(const JavaRecordReader&) = delete;
    JavaRecordReader& operator=(const JavaRecordReader&) = delete;

    bool isNull() const { return object_ == nullptr; }
    // "()Ljava/lang/String;": the text, "" for a null string.
    std::string getString(const char* getter) const;
    // "()J" and "()I".
    int64_t getLong(const char* getter) const;
    int32_t getInt(const char* getter) const;
    // A getter returning an object ("()Ljava/util/List;"): a new local reference.
    engine::JniLocalRef<jobject> getObject(const char* getter, const char* signature) const;

private:
    jmethodID getterOf(const char* getter, const char* signature) const;

    JNIEnv* env_;
    jobject object_;
    engine::JniLocalRef<jclass> class_;
};

}  // namespace kzq
