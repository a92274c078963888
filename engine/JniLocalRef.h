// Owns one JNI local reference and deletes it when it goes away, so that a bridge
// call leaves no local reference behind on a thread that never returns to Java.
#pragma once

#include <jni.h>

namespace engine {

template <class T = jobject>
class JniLocalRef {
public:
    JniLocalRef() = default;
    JniLocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    ~JniLocalRef() { reset(); }
    JniLocalRef(const JniLocalRef&) = delete;
    JniLocalRef& operator=(const JniLocalRef&) = delete;
    JniLocalRef(JniLocalRef&& other) noexcept : env_(other.env_), ref_(other.release()) {}
    JniLocalRef& operator=(JniLocalRef&& other) noexcept {
        if (this != &other) {
            reset();
            env_ = other.env_;
            ref_ = other.release();
        }
        return *this;
    }

    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }
    // Gives up ownership without deleting.
    T release() {
        T ref = ref_;
        ref_ = nullptr;
        return ref;
    }
    // Deletes the reference now.
    void reset() {
        if (ref_ != nullptr && env_ != nullptr) env_->DeleteLocalRef(ref_);
        ref_ = nullptr;
    }

private:
    JNIEnv* env_ = nullptr;
    T ref_ = nullptr;
};

}  // namespace engine
