// libFuzzer target over the command line: the input is the arguments, separated by NUL bytes.
// Any arguments must give an action, and an error must say what was wrong.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/run/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back().push_back(static_cast<char>(data[i]));
        }
    }
    auto result = CommandLine::Parse(args);
    if (result.action == CommandLine::Action::Error && result.error.empty()) {
        __builtin_trap();
    }
    if (result.action == CommandLine::Action::Run) {
        // What a headless run computes from the options first.
        if (result.options.FrameCount() < 1) {
            __builtin_trap();
        }
        (void)result.options.Duration();
    }
    return 0;
}
