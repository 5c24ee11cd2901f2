// libFuzzer target over input scripts (--input). Any text must parse or name its bad line, and
// a parsed script must play to its end.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/input/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parse =
        engine::ScriptedInput::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parse) {
        if (parse.error.rfind("line ", 0) != 0) {
            __builtin_trap();
        }
        return 0;
    }
    engine::ScriptedInput input(std::move(parse.actions),
                                [] { return std::numeric_limits<double>::max(); });
    std::vector<engine::InputEvent> events;
    input.Poll(events);
    if (!input.finished()) {
        __builtin_trap();
    }
    return 0;
}
