// The native method the app's Java side calls to learn where a packed file lies
// ("kzq/utils/FilePackHelper", nativeGetFilePackRecord), so it can read the
// bytes in place. It reads the file-pack registry without a lock.
#pragma once

#include <jni.h>

extern "C" {

// A new "kzq/utils/FilePackHelper$FilePackRecord" with the pack's path, its
// in-package flag, the file's start offset and its size (bytes); null when no
// registered pack holds the name, or the record class cannot be made.
JNIEXPORT jobject JNICALL Java_kzq_utils_FilePackHelper_nativeGetFilePackRecord(JNIEnv* env, jclass helper,
                                                                                jstring name);
}
