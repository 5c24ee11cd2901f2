#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvanta {

// A 96-bit scaled decimal (value = ±mantissa / 10^scale, scale 0..28), kept exactly as stored:
// 1.50 and 1.5 are different values here because their text differs.
struct Decimal {
    std::uint32_t lo = 0, mid = 0, hi = 0;
    std::uint8_t scale = 0;
    bool negative = false;

    // Invariant decimal text: "-1234.5600", "0", "0.05". No exponent, no grouping.
    std::string ToString() const;
    // Accepts what ToString writes (a leading '+' too); nullopt for anything else, including
    // more than 28 fraction digits or a mantissa beyond 96 bits.
    static std::optional<Decimal> Parse(std::string_view text);

    friend bool operator==(const Decimal&, const Decimal&) = default;
};

}  // namespace Orvanta
