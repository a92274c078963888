// The bridge to the app's Java class "kzq/utils/IO": storage places and free
// space. Each function returns its fallback ("", false, 0) and calls nothing when
// the class or method is missing.
#pragma once

#include <cstdint>
#include <string>

std::string kzq_android_getInternalFilesDir();
std::string kzq_android_getInternalCacheDir();
bool kzq_android_isExternalReadable();
bool kzq_android_isExternalWritable();
std::string kzq_android_getExternalFilesDir();
std::string kzq_android_getExternalCacheDir();
// The shared storage's root folder.
std::string kzq_android_getExternalStorageDir();
// Sizes in bytes.
int64_t kzq_android_getInternalTotalSpace();
int64_t kzq_android_getInternalFreeSpace();
int64_t kzq_android_getExternalTotalSpace();
int64_t kzq_android_getExternalFreeSpace();
// Removes the folder; true when Java did.
bool kzq_android_rmdir(const std::string& path);
// Where the packaged asset's bytes lie in the app package file (byte offset and
// count); true only when Java answers with exactly two numbers, else start and
// size are untouched.
bool kzq_android_getAssetStartOffsetSize(const std::string& name, int64_t& start, int64_t& size);
