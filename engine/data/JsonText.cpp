#include "engine/data/JsonText.h"

#include "engine/data/BoundedJson.h"

namespace engine {

bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& problem) {
    try {
        out = ParseBoundedJson(text);
        return true;
    } catch (const nlohmann::json::exception& e) {
        // A number past a double's range throws out_of_range, not parse_error.
        // what() is "[json.exception.parse_error.101] parse error at line 3, column 7: ..."
        std::string what = e.what();
        const auto cut = what.find("] ");
        problem = "malformed JSON: " + (cut == std::string::npos ? what : what.substr(cut + 2));
        return false;
    } catch (const JsonTooDeep& e) {
        problem = std::string("malformed JSON: ") + e.what();
        return false;
    }
}

}  // namespace engine
