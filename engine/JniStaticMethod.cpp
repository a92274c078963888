/*
 * Holds a looked-up class reference for the object's lifetime and turns a Java exception after a
 * call into a logged failure. info_.env belongs to the constructing thread, so calls and
 * destruction must stay on that thread.
 */
#include "engine/JniStaticMethod.h"

#include "engine/Log.h"

namespace engine {

// Keeps both name pointers without copying for the log in finish, so the strings must outlive the
// object.
JniStaticMethod::JniStaticMethod(const char* classPath, const char* name, const char* signature)
    : classPath_(classPath), name_(name) {
    JniHelper::getStaticMethodInfo(info_, classPath, name, signature);
}

JniStaticMethod::~JniStaticMethod() {
    if (info_.env != nullptr && info_.classID != nullptr) info_.env->DeleteLocalRef(info_.classID);
}

bool JniStaticMethod::finish() {
    if (!JniHelper::clearException(info_.env)) return true;
    log("error:JniStaticMethod::call, Java threw, method=%s.%s", classPath_, name_);
    return false;
}

}  // namespace engine
