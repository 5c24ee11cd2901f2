#pragma once
// Layers: the table of layer names (index 0..31) that files name layers by. The physics
// library sets it from its settings; until then only "Default" (0) is known.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    // names[i] names layer i; "" leaves it unnamed. Extra names past kCount are ignored.
    static void Set(std::vector<std::string> names);
    // -1 when no layer has that name.
    static int Index(std::string_view name);
    // "" for an unnamed or out-of-range layer.
    static std::string Name(int index);
};

}  // namespace engine
