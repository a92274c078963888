// The store channels the app is released through (1 to 7 iOS stores, 1000 to
// 1030 Android stores), their names, and which belong to which platform.
#pragma once

#include <string>

namespace kzq {

class ReleasePlatform {
public:
    static constexpr int kAppStore = 1;
    static constexpr int kLastIOS = 7;
    static constexpr int kGooglePlay = 1000;
    static constexpr int kAmazon = 1001;
    static constexpr int kLastAndroid = 1030;

    // The channel's name ("GooglePlay" for 1000; "91" for both 2 and 1010); the
    // empty string for an id outside the two ranges.
    static const std::string& getReleasePlatformName(int release);
    // True for an Android target (2) with a channel of 1000 to 1030 and an iOS
    // target (1) with a channel of 1 to 7; false for every other pair.
    static bool isValidReleasePlatform(int target, int release);
};

}  // namespace kzq
