// The portable front end for device facts and small display services: directories,
// device id, country and language, up-time, store links, text measuring, snapshots.
#pragma once

#include <cstdint>
#include <string>

#include "engine/TextAlignment.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {
class Color3B;
class Label;
class Node;
class RenderTexture;
}  // namespace engine

namespace kzq {

// All static. Answers marked "cached" are asked of the device once, on the first
// call (once also when several threads make it together), and kept for the
// process; they are returned by reference and never change afterwards.
class ClientUtils {
public:
    // --- directories and storage ---

    // Cached: the app's internal cache folder; "" when the device cannot tell.
    static const std::string& getInternalCacheDirectory();
    // Cached: the app's internal files folder (the save file lives here).
    static const std::string& getInternalDocumentDirectory();
    // Cached: the internal cache folder + "/.tmp" (not created here).
    static const std::string& getInternalTempDirectory();
    // Free internal space in bytes; 0 when unknown.
    static int64_t getInternalAvailSize();
    // Removes the folder and what it holds; true when it did.
    static bool rmdir(const std::string& path);

    // --- the app and the device ---

    // Cached: the app's name in the device language.
    static const std::string& getLocalizedAppName();
    // Cached: the app's package name.
    static const std::string& getPackageName();
    // A fresh id on every call; "" without the device's help.
    static std::string createUDID();
    // Cached: the device id kept in the user defaults under "____UDIDKEY____"; a
    // fresh one is made and stored only when no readable copy of the store holds one.
    static const std::string& getUDID();
    // Cached: the mobile network's, the SIM card's and the locale's ISO country codes.
    static const std::string& getMobileISOCountryCode();
    static const std::string& getSimCardISOCountryCode();
    static const std::string& getLocaleISOCountryCode();
    // Cached: the SIM card's code when not empty, else the network's when not
    // empty, else the locale's.
    static const std::string& getISOCountryCode();
    // The device's localization language index (see Localization); asked every time.
    static int getLanguage();

    // --- up-time: the game's monotonic clock ---

    // Whole seconds since the device booted; does not follow changes of the clock.
    static int64_t sysUpTime();
    // Milliseconds since the device booted.
    static int64_t sysUpTimeInMillis();

    // --- links and mail ---

    // The applied channel's release platform and store id (the channel
    // configuration hands them over when it is applied); read by the store links
    // and openAppLink.
    static void setChannel(int releasePlatform, const std::string& marketAppId);
    static bool openURL(const std::string& url);
    // Opens the store page of the channel's app; only on Google Play (release
    // platform 1000), else false and nothing is opened.
    static bool openAppLink();
    // Cached at the first call, from the channel set before: the store link of the
    // app on the device, and in a web browser. "" on a channel other than Google
    // Play (1000) and the App Store (1). At most 255 characters.
    static const std::string& getMarketAppUrlOnMobile();
    static const std::string& getMarketAppUrlOnBrowser();
    // Hands the mail to the phone's mail app; nothing is reported back.
    static void sendMail(const std::string& to, const std::string& subject, const std::string& body);

    // --- packaged resources ---

    // False for an empty name or one beginning with '/'; true with path = name
    // when the app package holds the asset.
    static bool findResBundlePath(const std::string& name, std::string& path);
    // Always false on this platform; nothing is written.
    static bool findResPath(const std::string& name, std::string& path, bool& fromApk);
    // The whole asset (fromApk) or file in a new[] array the caller delete[]s, its
    // length in size; null on failure.
    static unsigned char* readRes(const std::string& name, bool fromApk, int64_t& size);
    // The same copied into data; false (data untouched) on failure.
    static bool readRes(const std::string& name, bool fromApk, std::string& data);
    // Exactly len bytes at offset into buf; false on a range past the end or a failed read.
    static bool preadRes(const std::string& name, bool fromApk, int64_t offset, void* buf, int64_t len);
    // len bytes at offset (to the end when len is -1 or runs past it) in a new[]
    // array the caller delete[]s, their count in outLen; null on failure.
    static unsigned char* preadRes(const std::string& name, bool fromApk, int64_t offset, int64_t len, int64_t& outLen);

    // --- display helpers ---

    // A random point of r: x + one draw in [0, width - 1], then y + one draw in
    // [0, height - 1] (whole points, two draws of kzq::Random, x first). A side
    // shorter than 1 point gives the offset 0 (its draw is still made).
    static engine::Vec2 randomPos(const engine::Rect& r);
    // Fits a system-font label into a width (and height) by scaling its font size by
    // the missing (or spare) room: the first form only shrinks a label wider than
    // maxWidth; the others also grow a narrower (and lower) label whose font is below
    // maxFontSize, and never set a size above maxFontSize. Null: nothing.
    static void adjustFontSize(engine::Label* l, float maxWidth);
    static void adjustFontSize(engine::Label* l, float maxWidth, float maxFontSize);
    static void adjustFontSize(engine::Label* l, float maxWidth, float maxHeight, float maxFontSize);
    // A new off-screen picture of the node's content size (whole points) with the
    // node drawn once into it, autoreleased; null for a null node or a size below 1.
    static engine::RenderTexture* snapshot(engine::Node* node);
    // A node of the content size of a system-font label (wrapped at maxWidth) that
    // holds the label in color, centred, over a nine-patch of the whole
    // backgroundImage with these insets, reaching margin points beyond the node on
    // every side. Autoreleased; null when a part cannot be made.
    static engine::Node* createScale9Text(const std::string& text, const std::string& font, float fontSize,
                                          const engine::Color3B& color, engine::TextHAlignment h,
                                          engine::TextVAlignment v, const std::string& backgroundImage, float insetLeft,
                                          float insetTop, float insetRight, float insetBottom, float margin,
                                          float maxWidth);
    // The content size, in points, of a system-font label of text in font at
    // fontSize, wrapped at maxWidth (0: no wrapping), with these alignments.
    static engine::Size calcContentSize(const std::string& text, const std::string& font, float fontSize,
                                        float maxWidth, engine::TextHAlignment h, engine::TextVAlignment v);
    // Turns on or off the passing of colour (opacity) to the children, on node and
    // then on every descendant, depth first in child order. Null: nothing.
    static void setCascadeColorEnabledRecursively(engine::Node* node, bool on);
    static void setCascadeOpacityEnabledRecursively(engine::Node* node, bool on);
};

}  // namespace kzq
