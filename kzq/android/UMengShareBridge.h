// The bridge to the app's Java class "kzq/umengshare/UMengShare" (social
// sharing) and its native, which hands a finished share to
// kzq::UMengShareHelper. Each bridge function calls nothing when the class or
// method is missing.
#pragma once

#include <jni.h>

#include <map>
#include <string>
#include <vector>

// "init" "(Ljava/lang/String;Ljava/util/List;Ljava/util/Map;)Z": the platform
// ids as a list of Integers in order, the app ids in a map keyed by Integer
// platform ids. Java's answer; false when the class or method is missing.
bool kzq_android_umeng_init(const std::string& appKey, const std::vector<int>& platforms,
                            const std::map<int, std::string>& appIds);
// "share" "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V":
// kind, text, link and the picture's path ("" for none).
void kzq_android_umeng_share(const std::string& kind, const std::string& text, const std::string& url,
                             const std::string& imagePath);

extern "C" {
// Native of "kzq/umengshare/UMengShare": a share went out.
JNIEXPORT void JNICALL Java_kzq_umengshare_UMengShare_onShareSuccess(JNIEnv* env, jclass type);
}
