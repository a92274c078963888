// The kinds of player account the analytics and social services know, and
// their names.
#pragma once

#include <string>

namespace kzq {

class AccountType {
public:
    static constexpr int kNone = 0;
    static constexpr int kIOS = 1;
    static constexpr int kAndroid = 2;
    static constexpr int kFacebook = 3;
    static constexpr int kQQ = 4;
    static constexpr int kWeiXin = 5;
    static constexpr int kSinaWeiBo = 6;

    // 0 "" to 6 "SinaWeiBo"; the empty string for any other id.
    static const std::string& getAccountTypeName(int type);
};

}  // namespace kzq
