#pragma once
// A set of layers as a bit mask (bit i = layer i). ~0 selects every layer.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(value) >> layer) & 1u;
    }
    constexpr operator int() const { return value; }

    // The mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // The layer index of a name, -1 when there is no such layer.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);

    static constexpr int kEverything = ~0;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    int value = 0;
};

}  // namespace engine
