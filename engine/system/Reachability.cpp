#include "engine/system/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace engine {
namespace {

std::optional<bool> overrideValue;

constexpr unsigned long kRouteUp = 0x0001;      // RTF_UP
constexpr unsigned long kRouteReject = 0x0200;  // RTF_REJECT: an "unreachable" route

std::string ReadText(const char* path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string, std::less<>> UsableInterfaces() {
    std::set<std::string, std::less<>> names;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return names;
    }
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
            names.insert(entry->ifa_name);
        }
    }
    freeifaddrs(list);
    return names;
}

bool IsUsableDefault(unsigned long flags) {
    return (flags & kRouteUp) && !(flags & kRouteReject);
}

// Iface Destination Gateway Flags ...; the first line is a header.
bool HasIpv4Default(std::string_view table, const std::set<std::string, std::less<>>& usable) {
    std::istringstream lines{std::string(table)};
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway;
        unsigned long flags = 0;
        if (fields >> iface >> destination >> gateway >> std::hex >> flags &&
            destination == "00000000" && IsUsableDefault(flags) && usable.contains(iface)) {
            return true;
        }
    }
    return false;
}

// Destination PrefixLength Source SourceLength NextHop Metric RefCount Use Flags Iface.
bool HasIpv6Default(std::string_view table, const std::set<std::string, std::less<>>& usable) {
    std::istringstream lines{std::string(table)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, skip, iface;
        unsigned long flags = 0;
        if (!(fields >> destination >> prefix)) {
            continue;
        }
        for (int i = 0; i < 6; ++i) {
            fields >> skip;
        }
        if (fields >> std::hex >> flags >> iface && destination == std::string(32, '0') &&
            prefix == "00" && IsUsableDefault(flags) && usable.contains(iface)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool Reachability::IsReachable() {
    if (overrideValue) {
        return *overrideValue;
    }
    return HasDefaultRoute(ReadText("/proc/net/route"), ReadText("/proc/net/ipv6_route"),
                           UsableInterfaces());
}

void Reachability::SetOverride(std::optional<bool> reachable) {
    overrideValue = reachable;
}

bool Reachability::HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes,
                                   const std::set<std::string, std::less<>>& usableInterfaces) {
    return HasIpv4Default(ipv4Routes, usableInterfaces) ||
           HasIpv6Default(ipv6Routes, usableInterfaces);
}

}  // namespace engine
