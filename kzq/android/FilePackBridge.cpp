#include "kzq/android/FilePackBridge.h"

#include "engine/JniHelper.h"
#include "engine/JniLocalRef.h"
#include "kzq/core/FilePackLoader.h"

namespace {

constexpr const char* kRecordClass = "kzq/utils/FilePackHelper$FilePackRecord";

// Calls one setter of the record; false when it is missing or threw.
template <typename Value>
bool callSetter(JNIEnv* env, jclass type, jobject record, const char* name, const char* signature, Value value) {
    const jmethodID setter = env->GetMethodID(type, name, signature);
    if (setter == nullptr) {
        engine::JniHelper::clearException(env);
        return false;
    }
    env->CallVoidMethod(record, setter, value);
    return !engine::JniHelper::clearException(env);
}

}  // namespace

extern "C" JNIEXPORT jobject JNICALL Java_kzq_utils_FilePackHelper_nativeGetFilePackRecord(JNIEnv* env,
                                                                                           jclass /*helper*/,
                                                                                           jstring name) {
    kzq::FilePack pack;
    kzq::FilePackRecord record;
    if (!kzq::FilePackLoader::getFileInfo(engine::JniHelper::jstring2string(env, name), pack, record)) return nullptr;
    const engine::JniLocalRef<jclass> type(env, env->FindClass(kRecordClass));
    if (!type) {
        engine::JniHelper::clearException(env);
        return nullptr;
    }
    const jmethodID constructor = env->GetMethodID(type.get(), "<init>", "()V");
    if (constructor == nullptr) {
        engine::JniHelper::clearException(env);
        return nullptr;
    }
    engine::JniLocalRef<jobject> result(env, env->NewObject(type.get(), constructor));
    if (!result) {
        engine::JniHelper::clearException(env);
        return nullptr;
    }
    const engine::JniLocalRef<jstring> path(env, engine::JniHelper::newString(env, pack.path));
    const bool filled =
        path && callSetter(env, type.get(), result.get(), "setFilePath", "(Ljava/lang/String;)V", path.get()) &&
        callSetter(env, type.get(), result.get(), "setInBundle", "(Z)V", static_cast<jboolean>(pack.inBundle)) &&
        callSetter(env, type.get(), result.get(), "setStartOffset", "(J)V", static_cast<jlong>(record.offset)) &&
        callSetter(env, type.get(), result.get(), "setSize", "(J)V", static_cast<jlong>(record.size));
    return filled ? result.release() : nullptr;
}
