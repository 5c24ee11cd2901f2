#include "engine/system/Reachability.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr const char* kIpv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
constexpr const char* kIpv6Unreachable =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";

TEST(Reachability, NeedsADefaultRouteOnAUsableInterface) {
    struct Case {
        const char* name;
        std::string ipv4;
        std::string ipv6;
        bool expected;
    };
    const std::string ipv4Default =
        "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n";
    const std::string ipv4Local = "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n";
    const std::string ipv6Default =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "fe800000000000000000000000000001 00000400 00000001 00000000 00000003     eth0\n";
    const Case cases[] = {
        {"ipv4 default on eth0", kIpv4Header + ipv4Local + ipv4Default, "", true},
        {"only a local network route", kIpv4Header + ipv4Local, "", false},
        {"default on a down interface",
         kIpv4Header + std::string("wlan0\t00000000\t0102A8C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"),
         "", false},
        {"default route not up",
         kIpv4Header + std::string("eth0\t00000000\t0102A8C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n"),
         "", false},
        {"ipv6 only", kIpv4Header, std::string(kIpv6Unreachable) + ipv6Default, true},
        {"ipv6 unreachable route on loopback", kIpv4Header, kIpv6Unreachable, false},
        {"no tables", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Reachability::HasDefaultRoute(c.ipv4, c.ipv6, {"eth0"}), c.expected);
    }
}

TEST(Reachability, OverrideWinsUntilCleared) {
    Reachability::SetOverride(false);
    EXPECT_FALSE(Reachability::IsReachable());
    Reachability::SetOverride(true);
    EXPECT_TRUE(Reachability::IsReachable());
    Reachability::SetOverride(std::nullopt);
    Reachability::IsReachable();  // the real check runs without failing on this machine
}

}  // namespace
}  // namespace engine
