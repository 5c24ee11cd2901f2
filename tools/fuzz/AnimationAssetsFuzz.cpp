// libFuzzer target over animation clip and controller files: every input goes through both
// readers. A file must load or give its problems; anything else is a finding. Clips that a
// controller names load from the real assets folder, as in the game.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Resources.h"
#include "engine/motion/AnimationAssets.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/AnimatorController.h"
#include "engine/system/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool installed = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        engine::Resources::SetRoot(FF_ASSETS_DIR);
        engine::RegisterAnimationLoaders();
        return true;
    }();
    (void)installed;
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
