// libFuzzer target over mesh and material files: every input goes through both readers. A
// file must load or give its problems; anything else is a finding.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/graphics/MaterialLoader.h"
#include "engine/graphics/MeshLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problems;
    if (!engine::ParseMesh(text, &problems) && problems.empty()) {
        __builtin_trap();
    }
    problems.clear();
    if (!engine::ParseMaterial(text, &problems) && problems.empty()) {
        __builtin_trap();
    }
    return 0;
}
