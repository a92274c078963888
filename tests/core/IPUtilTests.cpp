// Private IPv4 ranges and what does not parse as an IPv4 address.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <string>

#include "kzq/core/IPUtil.h"

namespace {

// An address counts as private only as a complete dotted quad: three parts, a trailing space, a
// part of 256 or an IPv4-mapped IPv6 text all give false.
TEST(IPUtilTest, TextAddresses) {
    struct Case {
        std::string address;
        bool isPrivate;
    };
    const Case cases[] = {
        {"10.1.2.3", true},
        {"10.0.0.0", true},
        {"10.255.255.255", true},
        {"9.255.255.255", false},
        {"11.0.0.1", false},
        {"172.16.0.0", true},
        {"172.31.255.1", true},
        {"172.15.255.255", false},
        {"172.32.0.1", false},
        {"192.168.1.1", true},
        {"192.168.255.255", true},
        {"192.167.1.1", false},
        {"192.169.0.1", false},
        {"8.8.8.8", false},
        {"127.0.0.1", false},
        {"localhost", false},
        {"", false},
        {"10.0.0", false},
        {"10.0.0.1 ", false},
        {"10.0.0.256", false},
        {"::ffff:10.0.0.1", false},
        {std::string("10.0.0.1\0junk", 13), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(kzq::IPUtil::isPrivateIp(c.address), c.isPrivate);
    }
}

TEST(IPUtilTest, BinaryAddressesAreInNetworkOrder) {
    in_addr address{};
    // htonl puts 172 first in memory on any host. Reading s_addr without converting back on a
    // little-endian host would fail both checks.
    address.s_addr = htonl(0xAC1FFF01u);  // 172.31.255.1
    EXPECT_TRUE(kzq::IPUtil::isPrivateIp(address));
    address.s_addr = htonl(0x01FF1FACu);  // the same bytes reversed: 1.255.31.172
    EXPECT_FALSE(kzq::IPUtil::isPrivateIp(address));
}

}  // namespace
