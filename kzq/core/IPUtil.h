// Tells private IPv4 addresses (10.0.0.0/8, 172.16.0.0/12, 192.168.0.0/16)
// from the rest. Keeps no state; safe on any thread.
#pragma once

#include <netinet/in.h>

#include <string>

namespace kzq {

class IPUtil {
public:
    // False unless address is a dotted IPv4 address (no host names); else as
    // the in_addr form.
    static bool isPrivateIp(const std::string& address);
    // True for an address (network byte order) in one of the private ranges.
    static bool isPrivateIp(in_addr address);
};

}  // namespace kzq
