/*
 * Converts strings, lists, maps and arrays between C++ and Java. The public makers check env and
 * pass a small element maker to the shared list and map builders, which create the container, find
 * its method once and fill it entry by entry. The readers walk a Java list or array and copy each
 * element out. Every step that may throw is followed by failed(), since most JNI calls are not
 * allowed while an exception is pending. The makers return a complete container or null, whereas
 * the readers keep what they had collected before a failure.
 */
#include "kzq/android/JniConvert.h"

#include "engine/JniHelper.h"
#include "engine/Log.h"

namespace kzq {
namespace {

constexpr const char* kArrayListClass = "java/util/ArrayList";
constexpr const char* kHashMapClass = "java/util/HashMap";
constexpr const char* kIntegerClass = "java/lang/Integer";
constexpr const char* kListClass = "java/util/List";
constexpr const char* kStringClass = "java/lang/String";
constexpr const char* kConstructor = "<init>";
constexpr const char* kNoArguments = "()V";

// A new object of a class with a constructor of that signature and arguments.
template <class... Args>
engine::JniLocalRef<jobject> newObject(JNIEnv* env, const char* classPath, const char* signature, Args... args) {
    // Deleted on return; the new object itself keeps its class loaded.
    const engine::JniLocalRef<jclass> type(env, env->FindClass(classPath));
    if (JniConvert::failed(env, classPath) || !type) return {};
    const jmethodID constructor = env->GetMethodID(type.get(), kConstructor, signature);
    if (JniConvert::failed(env, classPath) || constructor == nullptr) return {};
    // The arguments travel as C varargs without conversion, so their types must match the
    // constructor signature exactly.
    engine::JniLocalRef<jobject> object(env, env->NewObject(type.get(), constructor, args...));
    if (JniConvert::failed(env, classPath)) return {};
    return object;
}

// The object must not be null. The method ID remains usable after the class reference is deleted,
// as long as the object keeps the class loaded.
jmethodID methodOf(JNIEnv* env, jobject object, const char* name, const char* signature) {
    const engine::JniLocalRef<jclass> type(env, env->GetObjectClass(object));
    const jmethodID method = env->GetMethodID(type.get(), name, signature);
    if (JniConvert::failed(env, name)) return nullptr;
    return method;
}

// Appends each element made by make (a new local reference) with "add".
template <class T, class Make>
engine::JniLocalRef<jobject> newList(JNIEnv* env, const std::vector<T>& items, Make make) {
    engine::JniLocalRef<jobject> list = newObject(env, kArrayListClass, kNoArguments);
    if (!list) return {};
    const jmethodID add = methodOf(env, list.get(), "add", "(Ljava/lang/Object;)Z");
    if (add == nullptr) return {};
    for (const T& item : items) {
        // Released at the end of each pass, so the number of local references does not grow with
        // the list.
        const engine::JniLocalRef<jobject> element = make(item);
        // One failed element discards the whole list, so a caller never gets a shortened one.
        if (!element) return {};
        // The boolean that add returns is ignored; only an exception counts as failure.
        env->CallBooleanMethod(list.get(), add, element.get());
        if (JniConvert::failed(env, "ArrayList.add")) return {};
    }
    return list;
}

// Puts each entry as (key made by makeKey, value string) with "put".
template <class K, class MakeKey>
engine::JniLocalRef<jobject> newMap(JNIEnv* env, const std::map<K, std::string>& entries, MakeKey makeKey) {
    engine::JniLocalRef<jobject> map = newObject(env, kHashMapClass, kNoArguments);
    if (!map) return {};
    const jmethodID put = methodOf(env, map.get(), "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    if (put == nullptr) return {};
    for (const auto& entry : entries) {
        const engine::JniLocalRef<jobject> key = makeKey(entry.first);
        const engine::JniLocalRef<jobject> value(env, engine::JniHelper::newString(env, entry.second));
        if (!key || !value) return {};
        // put returns the value formerly stored under the key, null for a new one. It is wrapped
        // because a returned object is a local reference that has to be deleted too.
        const engine::JniLocalRef<jobject> previous(env, env->CallObjectMethod(map.get(), put, key.get(), value.get()));
        if (JniConvert::failed(env, "HashMap.put")) return {};
    }
    return map;
}

// Wrapped as a jobject so that strings and Integers fit the same list and map builders.
engine::JniLocalRef<jobject> newJavaString(JNIEnv* env, const std::string& text) {
    return engine::JniLocalRef<jobject>(env, engine::JniHelper::newString(env, text));
}

engine::JniLocalRef<jobject> newInteger(JNIEnv* env, int value) {
    // Java collections hold objects only, so the number is boxed; the cast matches the "(I)V"
    // constructor.
    return newObject(env, kIntegerClass, "(I)V", static_cast<jint>(value));
}

}  // namespace

// An empty vector gives an empty ArrayList; null means failure. A caller that wants null for an
// empty list, such as listOrNull in the billing bridge, has to test for it itself.
engine::JniLocalRef<jobject> JniConvert::newStringList(JNIEnv* env, const std::vector<std::string>& items) {
    if (env == nullptr) return {};
    return newList(env, items, [env](const std::string& item) { return newJavaString(env, item); });
}

engine::JniLocalRef<jobject> JniConvert::newIntegerList(JNIEnv* env, const std::vector<int>& items) {
    if (env == nullptr) return {};
    return newList(env, items, [env](int item) { return newInteger(env, item); });
}

engine::JniLocalRef<jobject> JniConvert::newStringMap(JNIEnv* env, const std::map<std::string, std::string>& entries) {
    if (env == nullptr) return {};
    return newMap(env, entries, [env](const std::string& key) { return newJavaString(env, key); });
}

engine::JniLocalRef<jobject> JniConvert::newIntegerKeyedMap(JNIEnv* env, const std::map<int, std::string>& entries) {
    if (env == nullptr) return {};
    return newMap(env, entries, [env](int key) { return newInteger(env, key); });
}

engine::JniLocalRef<jobjectArray> JniConvert::newStringArray(JNIEnv* env, const std::vector<std::string>& items) {
    if (env == nullptr) return {};
    const engine::JniLocalRef<jclass> stringClass(env, env->FindClass(kStringClass));
    if (failed(env, kStringClass) || !stringClass) return {};
    // Created at full length with null elements, then filled by index. An empty vector gives an
    // array of length 0.
    engine::JniLocalRef<jobjectArray> array(
        env, env->NewObjectArray(static_cast<jsize>(items.size()), stringClass.get(), nullptr));
    if (failed(env, "NewObjectArray") || !array) return {};
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::JniLocalRef<jobject> element = newJavaString(env, items[i]);
        if (!element) return {};
        env->SetObjectArrayElement(array.get(), static_cast<jsize>(i), element.get());
        if (failed(env, "SetObjectArrayElement")) return {};
    }
    return array;
}

// Does not release text; the reference stays with the caller.
std::string JniConvert::toString(JNIEnv* env, jstring text) {
    if (env == nullptr || text == nullptr) return std::string();
    return engine::JniHelper::jstring2string(env, text);
}

bool JniConvert::forEachElement(JNIEnv* env, jobject list, const std::function<void(jobject element)>& visit) {
    if (env == nullptr) return false;
    // Must come before the type check, because IsInstanceOf answers true for null.
    if (list == nullptr) return true;
    const engine::JniLocalRef<jclass> listClass(env, env->FindClass(kListClass));
    if (failed(env, kListClass) || !listClass) return false;
    // Calling a List method on an object of another type is undefined in JNI, so the type is
    // verified first.
    if (!env->IsInstanceOf(list, listClass.get())) {
        engine::log("error:JniConvert::forEachElement, the object is no java.util.List");
        return false;
    }
    // IDs taken from the interface work for every List implementation, since the call dispatches
    // to the object's own method.
    const jmethodID size = env->GetMethodID(listClass.get(), "size", "()I");
    const jmethodID get = env->GetMethodID(listClass.get(), "get", "(I)Ljava/lang/Object;");
    if (failed(env, "List") || size == nullptr || get == nullptr) return false;
    // Read once: elements added during the visits are not reached, and if a visit shrinks the
    // list, get may throw and end the loop with false.
    const jint count = env->CallIntMethod(list, size);
    if (failed(env, "List.size")) return false;
    for (jint i = 0; i < count; ++i) {
        const engine::JniLocalRef<jobject> element(env, env->CallObjectMethod(list, get, i));
        if (failed(env, "List.get")) return false;
        // The element may be null, so visit must test it. It must also leave no Java exception
        // pending, as the next get call follows directly.
        visit(element.get());
    }
    return true;
}

std::vector<std::string> JniConvert::toStringVector(JNIEnv* env, jobject list) {
    std::vector<std::string> out;
    if (env == nullptr || list == nullptr) return out;
    const engine::JniLocalRef<jclass> stringClass(env, env->FindClass(kStringClass));
    if (failed(env, kStringClass) || !stringClass) return out;
    // The result is ignored: if Java throws at the third element, the first two are still
    // returned.
    forEachElement(env, list, [&](jobject element) {
        // Anything but a string reads as "", never as a string.
        const bool isString = element != nullptr && env->IsInstanceOf(element, stringClass.get());
        // One entry is pushed per element, so positions match the Java list: "a", null, Integer 5
        // becomes "a", "", "".
        out.push_back(isString ? toString(env, static_cast<jstring>(element)) : std::string());
    });
    return out;
}

std::vector<std::string> JniConvert::toStringVector(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> out;
    if (env == nullptr || array == nullptr) return out;
    const engine::JniLocalRef<jclass> stringClass(env, env->FindClass(kStringClass));
    if (failed(env, kStringClass) || !stringClass) return out;
    const jsize count = env->GetArrayLength(array);
    for (jsize i = 0; i < count; ++i) {
        const engine::JniLocalRef<jobject> element(env, env->GetObjectArrayElement(array, i));
        if (failed(env, "GetObjectArrayElement")) return out;
        // The null test is needed because IsInstanceOf accepts null as an instance of any class.
        const bool isString = element && env->IsInstanceOf(element.get(), stringClass.get());
        out.push_back(isString ? toString(env, static_cast<jstring>(element.get())) : std::string());
    }
    return out;
}

// False means only that nothing was thrown, or that env is null; callers that need an object or
// method ID also test it for null.
bool JniConvert::failed(JNIEnv* env, const char* where) {
    if (env == nullptr || !env->ExceptionCheck()) return false;
    // Cleared before logging, so Java is usable again when this returns.
    env->ExceptionClear();
    engine::log("error:JniConvert, Java threw at %s", where);
    return true;
}

}  // namespace kzq
