#pragma once

#include <cstdint>

namespace Orvanta {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A point in time as 100 ns ticks since 0001-01-01 plus its kind, packed as stored: ticks in the
// low 62 bits, the kind in the top two (3 marks a local time in a repeated daylight-saving hour).
struct DateTime {
    static constexpr std::int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;

    std::uint64_t data = 0;

    static constexpr DateTime FromTicks(std::int64_t ticks, DateTimeKind kind) {
        return DateTime{static_cast<std::uint64_t>(ticks) |
                        (static_cast<std::uint64_t>(kind) << 62)};
    }
    constexpr std::int64_t Ticks() const { return static_cast<std::int64_t>(data & kTicksMask); }
    constexpr DateTimeKind Kind() const {
        auto bits = data >> 62;
        return bits == 0 ? DateTimeKind::Unspecified
                         : (bits == 1 ? DateTimeKind::Utc : DateTimeKind::Local);
    }
    constexpr bool IsValid() const { return Ticks() <= kMaxTicks; }

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// A duration in 100 ns ticks.
struct TimeSpan {
    std::int64_t ticks = 0;
    friend bool operator==(const TimeSpan&, const TimeSpan&) = default;
};

}  // namespace Orvanta
