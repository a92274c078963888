#include "kzq/core/IPUtil.h"

#include <arpa/inet.h>

#include <cstdint>

namespace kzq {
namespace {

struct Range {
    uint32_t network;
    uint32_t mask;
};

constexpr Range kPrivateRanges[] = {
    {0x0A000000u, 0xFF000000u},  // 10.0.0.0/8
    {0xAC100000u, 0xFFF00000u},  // 172.16.0.0/12
    {0xC0A80000u, 0xFFFF0000u},  // 192.168.0.0/16
};

}  // namespace

bool IPUtil::isPrivateIp(const std::string& address) {
    // inet_pton stops at a NUL; text with one inside is no address.
    if (address.find('\0') != std::string::npos) return false;
    in_addr parsed{};
    if (inet_pton(AF_INET, address.c_str(), &parsed) != 1) return false;
    return isPrivateIp(parsed);
}

bool IPUtil::isPrivateIp(in_addr address) {
    const uint32_t host = ntohl(address.s_addr);
    for (const Range& range : kPrivateRanges) {
        if ((host & range.mask) == range.network) return true;
    }
    return false;
}

}  // namespace kzq
