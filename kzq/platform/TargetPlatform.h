// The platforms the library is built for, and their names. The build in force
// is KZQConfigMan::_targetPlatform.
#pragma once

#include <string>

namespace kzq {

class TargetPlatform {
public:
    static constexpr int kNone = 0;
    static constexpr int kIOS = 1;
    static constexpr int kAndroid = 2;

    // 0 "", 1 "IOS", 2 "Android"; the empty string for any other id.
    static const std::string& getTargetPlatformName(int platform);
};

}  // namespace kzq
