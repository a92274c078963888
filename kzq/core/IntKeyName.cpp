#include "kzq/core/IntKeyName.h"

#include <climits>

namespace kzq {

std::string IntKeyName::format(int key) { return std::to_string(key); }

int IntKeyName::parse(const std::string& name) {
    size_t pos = 0;
    bool negative = false;
    if (pos < name.size() && (name[pos] == '-' || name[pos] == '+')) {
        negative = name[pos] == '-';
        ++pos;
    }
    // Accumulate in a wider type and stop growing once past the int range, so
    // a long run of digits can never overflow.
    long long magnitude = 0;
    const long long limit = static_cast<long long>(INT_MAX) + 1;
    for (; pos < name.size() && name[pos] >= '0' && name[pos] <= '9'; ++pos) {
        if (magnitude <= limit) magnitude = magnitude * 10 + (name[pos] - '0');
    }
    if (negative) return magnitude >= limit ? INT_MIN : static_cast<int>(-magnitude);
    return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

}  // namespace kzq
