#pragma once
// The SDK's static utilities. Print is the one sink of the SDK's diagnostic text: the
// start-up, the application manager and the ad side hand their lines to it, and it drops them.

#include <string_view>

namespace engine {
class Component;
}

namespace Orvanta {

class Utilities {
public:
    static void Print(const engine::Component* behavior, std::string_view message) {
        (void)behavior;
        (void)message;
    }
};

}  // namespace Orvanta
