// Conversions between the library's values and Java's, for the bridge functions
// and the natives. Every Java object made here comes back as a local reference
// owned by the result, and every one made on the way is deleted before return,
// so a bridge leaves no local reference behind. A Java exception raised on the
// way is cleared and logged; the result is then the fallback (a null
// reference, an empty value).
#pragma once

#include <jni.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/JniLocalRef.h"

namespace kzq {

class JniConvert {
public:
    // --- out: values into new Java objects; null when Java cannot make one ---

    // A new "java/util/ArrayList" of new Java strings, in order.
    static engine::JniLocalRef<jobject> newStringList(JNIEnv* env, const std::vector<std::string>& items);
    // A new "java/util/ArrayList" of new "java/lang/Integer"s, in order.
    static engine::JniLocalRef<jobject> newIntegerList(JNIEnv* env, const std::vector<int>& items);
    // A new "java/util/HashMap" of Java strings, put in key order.
    static engine::JniLocalRef<jobject> newStringMap(JNIEnv* env, const std::map<std::string, std::string>& entries);
    // A new "java/util/HashMap" from "java/lang/Integer" keys to Java strings, put in key order.
    static engine::JniLocalRef<jobject> newIntegerKeyedMap(JNIEnv* env, const std::map<int, std::string>& entries);
    // A new "[Ljava/lang/String;" array, in order.
    static engine::JniLocalRef<jobjectArray> newStringArray(JNIEnv* env, const std::vector<std::string>& items);

    // --- in: Java values into library values ---

    // The string's UTF-8 characters; "" for a null string.
    static std::string toString(JNIEnv* env, jstring text);
    // Calls visit with each element of a "java/util/List" (read with "size" and
    // "get"), in order; each element's local reference is deleted after its
    // visit, so a listener copies what it keeps. A null list visits nothing.
    // False when the object is no list or Java threw on the way.
    static bool forEachElement(JNIEnv* env, jobject list, const std::function<void(jobject element)>& visit);
    // The elements of a list of Java strings; a null element reads as "".
    static std::vector<std::string> toStringVector(JNIEnv* env, jobject list);
    // The elements of a Java string array; a null array gives none.
    static std::vector<std::string> toStringVector(JNIEnv* env, jobjectArray array);

    // Clears a pending Java exception, logging it with where; true when there was one.
    static bool failed(JNIEnv* env, const char* where);
};

}  // namespace kzq
