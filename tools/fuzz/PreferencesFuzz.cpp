// libFuzzer target over the preference file's text form. Any input must be rejected with a
// reason or decode into values that encode to a text that decodes to the same values.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/system/PreferenceCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::PreferenceCodec;
    std::string error;
    auto values =
        PreferenceCodec::Decode(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!values) {
        if (error.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    // Compared as text: a NaN float never equals itself.
    const std::string text = PreferenceCodec::Encode(*values);
    auto again = PreferenceCodec::Decode(text, error);
    if (!again || PreferenceCodec::Encode(*again) != text) {
        __builtin_trap();
    }
    return 0;
}
