// libFuzzer target over animation clip and controller files: every input goes through both
// readers. A file must load or give its problems; anything else is a finding.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/AnimationAssets.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    auto clip = engine::ParseAnimationClip(text, &problems);
    if (!clip && problems.empty()) {
        __builtin_trap();
    }
    if (clip) {
        (void)clip->contentEnd();
    }
    problems.clear();
    auto controller = engine::ParseAnimatorController(text, &problems);
    if (!controller && problems.empty()) {
        __builtin_trap();
    }
    return 0;
}
