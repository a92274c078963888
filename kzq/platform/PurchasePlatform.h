// The payment providers a shop manager sells through, and their names (the
// payment method analytics report).
#pragma once

#include <string>

namespace kzq {

class PurchasePlatform {
public:
    static constexpr int kNone = 0;
    static constexpr int kAppStore = 1;
    static constexpr int kGooglePlay = 2;
    static constexpr int kMOLPointsWallet = 3;
    static constexpr int kMOLPointsCard = 4;
    static constexpr int kMyCard = 5;
    static constexpr int kFortumo = 6;
    static constexpr int kBShark = 7;
    static constexpr int kCMGC = 8;

    // 0 "", 1 "AppStore", 2 "GooglePlay" ... 8 "CMGC"; the empty string for any other id.
    static const std::string& getPurchasePlatformName(int platform);
};

}  // namespace kzq
