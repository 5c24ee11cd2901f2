#include "engine/system/PreferenceCodec.h"

#include <charconv>
#include <utility>

#include "engine/system/NumberChars.h"

namespace engine {
namespace {

constexpr std::string_view kHeader = "frostfinger-preferences 1";
constexpr std::string_view kEnd = "end ";
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Spaces and newlines separate fields; control bytes and the escape byte itself are escaped
// too so the file stays readable. UTF-8 passes through as it is.
bool NeedsEscape(unsigned char c) {
    return c <= 0x20 || c == 0x7F || c == '%';
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (NeedsEscape(c)) {
            out.push_back('%');
            out.push_back(kHexDigits[c >> 4]);
            out.push_back(kHexDigits[c & 0xF]);
        } else {
            out.push_back(ch);
        }
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        int high = HexValue(text[i + 1]);
        int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return out;
}

template <typename Number>
void AppendNumber(std::string& out, Number value) {
    char buffer[64];
    auto result = engine::ToChars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    auto result = engine::FromChars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

struct Entry {
    std::string key;
    PreferenceCodec::Value value;
};

std::optional<Entry> ParseEntry(std::string_view line) {
    // "<t> <key> <value>": exactly two separators, since escaped fields hold no spaces.
    if (line.size() < 3 || line[1] != ' ') {
        return std::nullopt;
    }
    std::size_t second = line.find(' ', 2);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rawValue = line.substr(second + 1);
    if (rawValue.find(' ') != std::string_view::npos) {
        return std::nullopt;
    }
    auto key = Unescape(line.substr(2, second - 2));
    if (!key) {
        return std::nullopt;
    }
    switch (line[0]) {
        case 'i':
            if (auto v = ParseNumber<int>(rawValue)) {
                return Entry{*key, *v};
            }
            return std::nullopt;
        case 'f':
            if (auto v = ParseNumber<float>(rawValue)) {
                return Entry{*key, *v};
            }
            return std::nullopt;
        case 's':
            if (auto v = Unescape(rawValue)) {
                return Entry{*key, std::move(*v)};
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string PreferenceCodec::Encode(const Values& values) {
    std::string out(kHeader);
    out.push_back('\n');
    for (const auto& [key, value] : values) {
        out.push_back("ifs"[value.index()]);
        out.push_back(' ');
        AppendEscaped(out, key);
        out.push_back(' ');
        if (const int* i = std::get_if<int>(&value)) {
            AppendNumber(out, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            AppendNumber(out, *f);
        } else {
            AppendEscaped(out, std::get<std::string>(value));
        }
        out.push_back('\n');
    }
    out.append(kEnd);
    AppendNumber(out, values.size());
    out.push_back('\n');
    return out;
}

std::optional<PreferenceCodec::Values> PreferenceCodec::Decode(std::string_view text,
                                                               std::string& error) {
    if (text.empty() || text.back() != '\n') {
        error = "the file is empty or cut short";
        return std::nullopt;
    }
    Values values;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = text.find('\n', start);
        std::string_view line = text.substr(start, stop - start);
        start = stop + 1;
        ++lineNumber;
        if (lineNumber == 1) {
            if (line != kHeader) {
                error = "not a preference file";
                return std::nullopt;
            }
            continue;
        }
        if (line.starts_with(kEnd)) {
            auto count = ParseNumber<std::size_t>(line.substr(kEnd.size()));
            if (!count || *count != values.size() || start != text.size()) {
                error = "line " + std::to_string(lineNumber) + ": the closing count does not match";
                return std::nullopt;
            }
            return values;
        }
        auto entry = ParseEntry(line);
        if (!entry || !values.emplace(std::move(entry->key), std::move(entry->value)).second) {
            error = "line " + std::to_string(lineNumber) + " is malformed or repeats a key";
            return std::nullopt;
        }
    }
    error = "the file is cut short";
    return std::nullopt;
}

}  // namespace engine
