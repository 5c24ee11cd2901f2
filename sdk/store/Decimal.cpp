#include "sdk/store/Decimal.h"

#include <algorithm>

namespace Orvanta {

namespace {

__extension__ typedef unsigned __int128 Mantissa;

constexpr int kMaxScale = 28;
constexpr Mantissa kMantissaLimit = Mantissa{1} << 96;

Mantissa MantissaOf(const Decimal& d) {
    return (Mantissa{d.hi} << 64) | (Mantissa{d.mid} << 32) | Mantissa{d.lo};
}

}  // namespace

std::string Decimal::ToString() const {
    Mantissa m = MantissaOf(*this);
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    while (digits.size() <= scale) {
        digits.push_back('0');
    }
    std::reverse(digits.begin(), digits.end());
    if (scale > 0) {
        digits.insert(digits.end() - scale, '.');
    }
    if (negative && MantissaOf(*this) != 0) {
        digits.insert(digits.begin(), '-');
    }
    return digits;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    Decimal d;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        d.negative = text[i] == '-';
        ++i;
    }
    Mantissa m = 0;
    bool anyDigit = false, point = false;
    int scale = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        anyDigit = true;
        m = m * 10 + static_cast<unsigned>(c - '0');
        if (m >= kMantissaLimit) {
            return std::nullopt;
        }
        if (point && ++scale > kMaxScale) {
            return std::nullopt;
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    d.lo = static_cast<std::uint32_t>(m);
    d.mid = static_cast<std::uint32_t>(m >> 32);
    d.hi = static_cast<std::uint32_t>(m >> 64);
    d.scale = static_cast<std::uint8_t>(scale);
    d.negative = d.negative && m != 0;
    return d;
}

}  // namespace Orvanta
