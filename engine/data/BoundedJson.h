#pragma once
// JSON parsing with a bound on nesting. Copying, comparing, printing and reading a parsed
// document all recurse once a level, so a file nested without limit would overflow the stack
// long after the parse; refusing it at the parse keeps every later walk bounded.

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace engine {

inline constexpr int kMaxJsonDepth = 256;

class JsonTooDeep : public std::runtime_error {
public:
    JsonTooDeep()
        : std::runtime_error("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels") {}
};

// As nlohmann::json::parse with exceptions and, when asked, comments; also throws JsonTooDeep.
template <typename Input>
nlohmann::json ParseBoundedJson(Input&& input, bool allowComments = true) {
    auto bound = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= kMaxJsonDepth) {
            throw JsonTooDeep();
        }
        return true;
    };
    return nlohmann::json::parse(std::forward<Input>(input), bound, true, allowComments);
}

}  // namespace engine
