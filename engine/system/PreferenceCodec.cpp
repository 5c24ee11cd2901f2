#include "engine/system/PreferenceCodec.h"

#include <charconv>
#include <cstdint>
#include <set>
#include <utility>

#include "engine/system/NumberChars.h"

namespace engine {
namespace {

constexpr std::string_view kHeaderV1 = "frostfinger-preferences 1";
constexpr std::string_view kHeader = "frostfinger-preferences 2";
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

// CRC-32 (IEEE): catches any one damaged byte in a line, and any burst up to 32 bits.
std::uint32_t Crc32(std::string_view text) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : text) {
        crc ^= static_cast<unsigned char>(ch);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

void AppendChecked(std::string& out, std::size_t lineStart) {
    const std::uint32_t crc = Crc32(std::string_view(out).substr(lineStart));
    out.push_back(' ');
    for (int shift = 28; shift >= 0; shift -= 4) {
        out.push_back(kHexDigits[(crc >> shift) & 0xF]);
    }
    out.push_back('\n');
}

// "<body> <8 hex digits>" whose digits are the body's checksum: the body, else nullopt.
std::optional<std::string_view> CheckedBody(std::string_view line) {
    constexpr std::size_t kDigits = 8;
    if (line.size() < kDigits + 1 || line[line.size() - kDigits - 1] != ' ') {
        return std::nullopt;
    }
    std::uint32_t stored = 0;
    for (char c : line.substr(line.size() - kDigits)) {
        const int digit = HexValue(c);
        if (digit < 0 || (c >= 'a' && c <= 'f')) {
            return std::nullopt;
        }
        stored = stored << 4 | static_cast<std::uint32_t>(digit);
    }
    std::string_view body = line.substr(0, line.size() - kDigits - 1);
    if (Crc32(body) != stored) {
        return std::nullopt;
    }
    return body;
}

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
        const std::size_t lineStart = out.size();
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
        AppendChecked(out, lineStart);
    }
    const std::size_t endStart = out.size();
    out.append(kEnd);
    AppendNumber(out, values.size());
    AppendChecked(out, endStart);
    return out;
}

PreferenceCodec::Salvaged PreferenceCodec::Salvage(std::string_view text) {
    Salvaged result;
    auto damage = [&](std::size_t lineNumber, std::string_view what) {
        result.damage.push_back("line " + std::to_string(lineNumber) + ": " + std::string(what));
    };
    // Files of the first version carry no checksums; an unknown header is read only through
    // the checksums, so that a stranger's file never passes for preferences.
    std::size_t firstBreak = text.find('\n');
    std::string_view header = text.substr(0, firstBreak);
    const bool checked = header != kHeaderV1;
    if (header != kHeaderV1 && header != kHeader) {
        damage(1, "not a preference file header");
    }
    std::set<std::string, std::less<>> repeated;
    bool ended = false;
    std::size_t entryLines = 0;
    std::size_t lineNumber = 1;
    std::size_t start = firstBreak == std::string_view::npos ? text.size() : firstBreak + 1;
    while (start < text.size()) {
        std::size_t stop = text.find('\n', start);
        const bool complete = stop != std::string_view::npos;
        std::string_view line =
            text.substr(start, complete ? stop - start : std::string_view::npos);
        start = complete ? stop + 1 : text.size();
        ++lineNumber;
        if (ended) {
            damage(lineNumber, "data after the closing line");
            break;
        }
        std::optional<std::string_view> body = line;
        if (checked) {
            body = CheckedBody(line);
        }
        if (!complete || !body) {
            damage(lineNumber, complete ? "checksum does not match" : "cut short");
            ++entryLines;  // most likely an entry; a damaged closing line is missed anyway
            continue;
        }
        if (body->starts_with(kEnd)) {
            auto count = ParseNumber<std::size_t>(body->substr(kEnd.size()));
            if (!count || *count != entryLines) {
                damage(lineNumber, "the closing count does not match");
            }
            ended = true;
            continue;
        }
        ++entryLines;
        auto entry = ParseEntry(*body);
        if (!entry) {
            damage(lineNumber, "malformed");
        } else if (repeated.contains(entry->key) || result.values.contains(entry->key)) {
            // Which of the two is right cannot be told: the key is lost, the others are not.
            damage(lineNumber, "repeats a key");
            result.values.erase(entry->key);
            repeated.insert(std::move(entry->key));
        } else {
            result.values.emplace(std::move(entry->key), std::move(entry->value));
        }
    }
    if (!ended && result.damage.empty()) {
        damage(lineNumber, "the file is cut short");
    } else if (!ended) {
        result.damage.push_back("no closing line");
    }
    return result;
}

std::optional<PreferenceCodec::Values> PreferenceCodec::Decode(std::string_view text,
                                                               std::string& error) {
    Salvaged salvaged = Salvage(text);
    if (!salvaged.damage.empty()) {
        error = salvaged.damage.front();
        return std::nullopt;
    }
    return std::move(salvaged.values);
}

}  // namespace engine
