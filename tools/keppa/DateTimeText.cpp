#include "tools/keppa/DateTimeText.h"

#include <cstdio>
#include <ctime>

namespace keppa {

namespace {

using Orvanta::DateTime;
using Orvanta::DateTimeKind;

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerDay = 86400 * kTicksPerSecond;
constexpr std::int64_t kDaysTo1970 = 719162;  // from 0001-01-01

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    auto yoe = static_cast<unsigned>(y - era * 400);
    unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    auto doe = static_cast<unsigned>(z - era * 146097);
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

long LocalOffsetSeconds(std::int64_t ticks) {
    std::time_t t = static_cast<std::time_t>(ticks / kTicksPerSecond - kDaysTo1970 * 86400);
    std::tm local{};
    return localtime_r(&t, &local) != nullptr ? local.tm_gmtoff : 0;
}

bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) {
        return false;
    }
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::string FormatDateTime(DateTime date) {
    std::int64_t ticks = date.Ticks();
    std::int64_t year;
    unsigned month, day;
    CivilFromDays(ticks / kTicksPerDay - kDaysTo1970, year, month, day);
    std::int64_t inDay = ticks % kTicksPerDay;
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%07lld",
                  static_cast<long long>(year), month, day,
                  static_cast<long long>(inDay / (3600 * kTicksPerSecond)),
                  static_cast<long long>(inDay / (60 * kTicksPerSecond) % 60),
                  static_cast<long long>(inDay / kTicksPerSecond % 60),
                  static_cast<long long>(inDay % kTicksPerSecond));
    std::string result = text;
    if (date.Kind() == DateTimeKind::Utc) {
        result += 'Z';
    } else if (date.Kind() == DateTimeKind::Local) {
        long offset = LocalOffsetSeconds(ticks);
        char zone[32];
        std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+',
                      (offset < 0 ? -offset : offset) / 3600,
                      (offset < 0 ? -offset : offset) / 60 % 60);
        result += zone;
    }
    return result;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    int year, month, day, hour, minute, second;
    if (!Digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' ||
        !Digits(text, 5, 2, month) || text[7] != '-' || !Digits(text, 8, 2, day) ||
        text[10] != 'T' || !Digits(text, 11, 2, hour) || text[13] != ':' ||
        !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second)) {
        return std::nullopt;
    }
    std::size_t at = 19;
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        int digits = 0;
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
            fraction = fraction * 10 + (text[at] - '0');
        }
        if (digits < 1 || digits > 7) {
            return std::nullopt;
        }
        for (; digits < 7; ++digits) {
            fraction *= 10;
        }
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::string_view zone = text.substr(at);
    int zoneHours, zoneMinutes;
    if (zone == "Z") {
        kind = DateTimeKind::Utc;
    } else if (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') &&
               Digits(zone, 1, 2, zoneHours) && zone[3] == ':' && Digits(zone, 4, 2, zoneMinutes)) {
        kind = DateTimeKind::Local;
    } else if (!zone.empty()) {
        return std::nullopt;
    }
    static constexpr int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > kMonthDays[month - 1] ||
        (month == 2 && day == 29 && !leap) || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970;
    std::int64_t ticks =
        days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond + fraction;
    return DateTime::FromTicks(ticks, kind);
}

}  // namespace keppa
