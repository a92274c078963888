/*
 * Defines the accessor here, around one function-local static.
 */
#include "kzq/android/AndroidLeaderboardHelper.h"

namespace kzq {

AndroidLeaderboardHelper* AndroidLeaderboardHelper::getInstance() {
    static AndroidLeaderboardHelper instance;
    return &instance;
}

}  // namespace kzq
