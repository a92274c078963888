// The game's initialisation, in its fixed order: the library, the screen
// resolution, the texts, the channel configuration and the services that hang
// on it. One process-wide object; game thread, once, at start-up.
#pragma once

#include "engine/input/KeyCode.h"

namespace engine {
class Event;
}

class InitMan {
public:
    // The design resolution of the game's screens, in points, and its art scale.
    static constexpr float kDesignWidth = 480.0f;
    static constexpr float kDesignHeight = 320.0f;
    static constexpr float kContentScale = 2.0f;
    static constexpr const char* kResolutionFolder = "resources-iphonehd";
    static constexpr const char* kStringsFile = "lang/Localized.strings";
    static constexpr const char* kChannelFile = "channel.cfg";
    // The Back key's listener runs before the screens' own key listeners.
    static constexpr int kBackKeyPriority = -999;

    // The process-wide instance.
    static InitMan* getInstance();

    // In this order: the library's start-up and scene-builder set-up, the
    // resolution, the texts, the channel configuration (false at once when it
    // fails), the Back key, the shop callbacks, leaderboard, rating, sharing.
    bool initGame();

    // Resolution folder "resources-iphonehd", design size 480 x 320 shown
    // whole, content scale 2.
    void initResolution();
    // Languages "en", "zh-Hans", "zh-Hant" (default "en") and their texts from
    // "lang/Localized.strings".
    void initLocalization();
    // Reads "channel.cfg" through the file utilities, opens its envelope
    // (compressed, the build's channel key, offset and mask), parses the JSON
    // and applies it as the game's channel record. False, with an "error:"
    // line, when the file is missing or empty, the envelope does not open, the
    // text is not JSON, a value has the wrong kind, or the library refuses the
    // channel.
    bool initChannel();
    // The quit dialog's texts, and a key listener that asks for it when the
    // Back key is released.
    void initAndroidBackQuit();
    // The coin shop's purchase and server-request callbacks.
    void initShopManCallbacks();
    // Listens for the leaderboard's sign-in; signs in when it is enabled.
    void initLeaderboard();
    // Listens for the rating prompt's answers when the channel enables rating.
    void initRate();
    // Listens for completed shares when the channel names a sharing app key.
    void initShare();

private:
    InitMan() = default;
};

// The Back key's release handler: asks for the quit dialog on the Back key,
// ignores every other key.
void android_back_quit_callback(engine::KeyCode key, engine::Event* event);
