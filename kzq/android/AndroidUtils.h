// The library's Android side for device facts and file places: directories, free
// space, language and country, ids, up-time, links, packaged assets, quit dialog.
#pragma once

#include <cstdint>
#include <string>

namespace kzq {

class AndroidUtils {
public:
    // --- directories: each asked of Java once, on first use (also when several
    // threads make that use together), and kept for the process, empty or not ---

    static std::string getInternalCacheDirectory();
    static std::string getInternalDocumentDirectory();
    // The internal cache directory + "/.tmp" (not created here); "" when the
    // cache directory is unknown.
    static std::string getInternalTempDirectory();
    static std::string getExternalCacheDirectory();
    static std::string getExternalDocumentDirectory();
    // The external cache directory + "/.tmp" (not created here); "" when the
    // cache directory is unknown.
    static std::string getExternalTempDirectory();
    // Not cached: the shared storage + "/." + the package name + "/", a hidden
    // folder of the app; "" when the shared storage is unknown (never a folder
    // at the root of the file system).
    static std::string getExternalPublicDirectory();

    // --- storage ---

    // Free internal space in bytes; 0 without the Java side.
    static int64_t getInternalAvailSize();
    static bool isExternalReadable();
    static bool isExternalWritable();
    // Free external space in bytes; 0 while the shared storage is not writable.
    static int64_t getExternalAvailSize();
    // Removes the folder through Java; true when it did.
    static bool rmdir(const std::string& path);

    // --- the app and the device ---

    // The app's package name, from the engine's Java bridge.
    static std::string getPackageName();
    static std::string getLocalizedAppName();
    // The app icon's resource id; 0 without the Java side.
    static int getIconId();
    // A fresh id on every call; "" without the Java side.
    static std::string createUUID();
    static std::string getMobileISOCountryCode();
    static std::string getSimCardISOCountryCode();
    static std::string getLocaleISOCountryCode();
    // The localization language index of the device's locale (0 "en" when
    // unknown); asked of Java on every call.
    static int getLanguage();
    // Whole seconds since the device booted (milliseconds / 1000, truncated).
    static int64_t sysUpTime();
    // Milliseconds since the device booted; 0 without the Java side.
    static int64_t sysUpTimeInMillis();

    // --- links ---

    static bool openURL(const std::string& url);
    // On the Google Play channel: opens the store's details page of appId and
    // returns whether it opened; on every other channel false, opening nothing.
    static bool openAppLink(const std::string& appId);
    // The Google Play details page of appId, as the store app opens it.
    static std::string getAppStoreLink(const std::string& appId);
    // The release platform of the channel configuration in force; set when the
    // channel configuration is applied (0, no channel, until then).
    static void setReleasePlatform(int releasePlatform);

    // --- packaged assets and files ---

    // False for an empty name or one beginning with '/'; true with path = name
    // when the app package holds the asset; else false.
    static bool findResBundlePath(const std::string& name, std::string& path);
    // Where the asset's bytes lie inside the app package file; false when Java
    // cannot tell (a compressed or missing asset, no Java side).
    static bool getAssetStartOffsetSize(const std::string& name, int64_t& start, int64_t& size);
    // The whole asset (fromApk) or file in a new[] array the caller delete[]s,
    // its length in size; null on failure.
    static unsigned char* readRes(const std::string& name, bool fromApk, int64_t& size);
    // The same copied into data; false (data untouched) on failure.
    static bool readRes(const std::string& name, bool fromApk, std::string& data);
    // Reads exactly len bytes at offset of the file or asset into buf. An asset's
    // bytes are read where they lie in the package file (stored assets only).
    // False for a negative offset or length, a range past the end, or a failed read.
    static bool preadRes(const std::string& name, bool fromApk, int64_t offset, void* buf, int64_t len);
    // len bytes at offset (to the end when len is negative or runs past it) in a
    // new[] array the caller delete[]s, their count in outLen; null unless
    // 0 <= offset < size and the read succeeds.
    static unsigned char* preadRes(const std::string& name, bool fromApk, int64_t offset, int64_t len, int64_t& outLen);

    // --- the back-key quit dialog ---

    // Gives the dialog its texts and flag.
    static void initQuitDialogText(const std::string& title, const std::string& message, const std::string& confirm,
                                   const std::string& cancel, bool flag);
    static void showQuitDialog();
};

}  // namespace kzq
