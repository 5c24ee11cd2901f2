#pragma once
// Whether the internet may be reachable: some non-loopback interface is up and running and
// carries a default route. A cheap local check, not a probe of any server.

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Reachability {
public:
    static bool IsReachable();
    // Fixes the answer (tests, headless runs); nullopt returns to the real check.
    static void SetOverride(std::optional<bool> reachable);

    // The check itself, on the text of /proc/net/route and /proc/net/ipv6_route and the names
    // of the interfaces that are up, running and not loopback.
    static bool HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes,
                                const std::set<std::string, std::less<>>& usableInterfaces);
};

}  // namespace engine
