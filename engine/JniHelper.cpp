// Attaches threads on demand and converts strings between UTF-8 and Java's UTF-16
// (not through the JVM's modified UTF-8, which cannot carry 4-byte sequences).
#include "engine/JniHelper.h"

#include <atomic>
#include <cstdint>
#include <mutex>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
constexpr char32_t kReplacement = 0xFFFD;

// Stored with release and loaded with acquire, so a thread that sees the pointer also sees what
// was written before it was installed.
std::atomic<JavaVM*> g_vm{nullptr};

struct AppFacts {
    std::mutex mutex;
    std::string apkPath;
    std::string packageName;
};

// Built on first use, so the setters work even if called during static initialization.
AppFacts& appFacts() {
    static AppFacts facts;
    return facts;
}

// Detaches the thread at its end when getEnv attached it.
struct ThreadDetacher {
    JavaVM* vm = nullptr;
    ~ThreadDetacher() {
        if (vm != nullptr) vm->DetachCurrentThread();
    }
};
// One per thread. vm stays null on a thread that was already attached when getEnv ran, so such a
// thread is not detached here.
thread_local ThreadDetacher t_detacher;

// The lead byte's high bits tell the length and each following byte carries six bits: U+20AC
// becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

std::string utf16ToUtf8(const std::u16string& in) {
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        char32_t c = in[i];
        if (isHighSurrogate(c) && i + 1 < in.size() && isLowSurrogate(in[i + 1])) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // U+1F600. The extra ++i skips the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(in[i + 1]) - 0xDC00);
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

// Decodes one code point at in[i], advancing i; malformed input (overlong forms,
// surrogates, values past U+10FFFF, cut sequences) gives U+FFFD for one byte.
char32_t decodeUtf8(const std::string& in, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(in[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // Checked before the loop, so that byte(i + k) cannot read past the end of the text.
    if (i + length > in.size()) {
        ++i;
        return kReplacement;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // Steps over the lead byte only, so a valid character that follows a cut sequence is
            // still decoded: E2 41 gives U+FFFD and then "A".
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // minimum catches overlong forms: C0 80 decodes to 0, which is below 0x80. The lead is
    // replaced, then the stray 80 is replaced on its own, giving two U+FFFD.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return c;
}

std::u16string utf8ToUtf16(const std::string& in) {
    std::u16string out;
    out.reserve(in.size());
    // No increment here: decodeUtf8 moves i on by at least one byte each time, which is what ends
    // the loop.
    for (size_t i = 0; i < in.size();) {
        const char32_t c = decodeUtf8(in, i);
        if (c >= 0x10000) {
            // The reverse of the pairing in utf16ToUtf8: U+1F600 less 0x10000 is 0xF600, whose
            // upper bits 0x3D give D83D and lower ten bits 0x200 give DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) { g_vm.store(vm, std::memory_order_release); }

JavaVM* JniHelper::getJavaVM() { return g_vm.load(std::memory_order_acquire); }

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = getJavaVM();
    if (vm == nullptr) return nullptr;
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) {
        log("error:JniHelper::getEnv, GetEnv failed, state=%d", static_cast<int>(state));
        return nullptr;
    }
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        log("error:JniHelper::getEnv, AttachCurrentThread failed");
        return nullptr;
    }
    // Set only after a successful attach; this is what arms the detach at the thread's end. Later
    // calls on this thread return early with JNI_OK.
    t_detacher.vm = vm;
    return env;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                                    const char* signature) {
    info = JniMethodInfo{};
    if (classPath == nullptr || methodName == nullptr || signature == nullptr) return false;
    JNIEnv* env = getEnv();
    if (env == nullptr) return false;
    jclass found = env->FindClass(classPath);
    if (found == nullptr) {
        // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        clearException(env);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(found, methodName, signature);
    if (method == nullptr) {
        clearException(env);
        env->DeleteLocalRef(found);
        return false;
    }
    // Filled only once both lookups have succeeded, so a non-null methodID means that env and
    // classID are set too. The class reference passes to the caller here.
    info.env = env;
    info.classID = found;
    info.methodID = method;
    return true;
}

std::string JniHelper::jstring2string(JNIEnv* env, jstring text) {
    if (env == nullptr || text == nullptr) return "";
    // Counts UTF-16 units, not characters, so a character outside the basic plane counts as two.
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    if (length > 0) env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(&units[0]));
    if (clearException(env)) return "";
    return utf16ToUtf8(units);
}

jstring JniHelper::newString(JNIEnv* env, const std::string& text) {
    if (env == nullptr) return nullptr;
    const std::u16string units = utf8ToUtf16(text);
    // jsize is a signed 32-bit type, so a larger count would not survive the cast below.
    if (units.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    static const jchar kNoChars = 0;
    // Gives NewString a valid address for an empty text too, with length 0, so nothing is read
    // from it.
    const jchar* chars = units.empty() ? &kNoChars : reinterpret_cast<const jchar*>(units.data());
    jstring made = env->NewString(chars, static_cast<jsize>(units.size()));
    if (made == nullptr) clearException(env);
    return made;
}

bool JniHelper::clearException(JNIEnv* env) {
    if (env == nullptr || !env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

void JniHelper::setApkPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(appFacts().mutex);
    appFacts().apkPath = path;
}

// The copy is made while the lock is held, so a later setApkPath cannot change the string the
// caller is reading.
std::string JniHelper::getApkPath() {
    std::lock_guard<std::mutex> lock(appFacts().mutex);
    return appFacts().apkPath;
}

void JniHelper::setPackageName(const std::string& name) {
    std::lock_guard<std::mutex> lock(appFacts().mutex);
    appFacts().packageName = name;
}

std::string JniHelper::getPackageName() {
    std::lock_guard<std::mutex> lock(appFacts().mutex);
    return appFacts().packageName;
}

}  // namespace engine
