#pragma once
// One analytics event of the SDK's event-code table: the game's name for it and the back-end's
// code on each platform.

#include <string>

namespace engine {
template <class S>
class StructBuilder;
}

namespace Orvanta {

struct CustomEvent {
    std::string Name;
    std::string eventCodeIOS;
    std::string eventCodeAndroid;

    static void Reflect(engine::StructBuilder<CustomEvent>& s);
};

}  // namespace Orvanta
