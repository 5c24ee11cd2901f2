#pragma once
// engine::ToChars / engine::FromChars: std::to_chars and std::from_chars, with the
// floating-point forms made of C's conversions where the standard library lacks them (libc++ 13,
// the browser build's). The fallback writes the same text: the shortest digits that read back
// to the same value, fixed or scientific, whichever is shorter.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace engine {

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
inline constexpr bool kFloatCharconv = true;
#else
inline constexpr bool kFloatCharconv = false;
#endif

namespace detail {

template <std::floating_point T>
std::string ShortestFloatText(T value) {
    if (value != value) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    const bool negative = std::signbit(value);
    std::string sign = negative ? "-" : "";
    if (value == std::numeric_limits<T>::infinity() ||
        value == -std::numeric_limits<T>::infinity()) {
        return sign + "inf";
    }
    if (value == 0) {
        return sign + "0";
    }
    // The fewest significant digits that read back as the value.
    char text[320];  // room for the largest double written out whole
    for (int digits = 1; digits <= std::numeric_limits<T>::max_digits10; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        const bool same = std::is_same_v<T, float> ? std::strtof(text, nullptr) == value
                                                   : std::strtod(text, nullptr) == value;
        if (same) {
            break;
        }
    }
    // text: [-]d[.ddd]e(+|-)xx
    std::string all = text + (negative ? 1 : 0);
    const std::size_t e = all.find('e');
    const int exponent = std::atoi(all.c_str() + e + 1);
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (all[i] != '.') {
            digits += all[i];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    const int count = static_cast<int>(digits.size());
    std::string fixed;
    if (exponent >= 0) {
        if (count <= exponent + 1) {
            // A whole number past its shortest digits is written out exactly, as the standard
            // library does; it has as many digits either way.
            std::snprintf(text, sizeof text, "%.0f",
                          static_cast<double>(negative ? -value : value));
            fixed = text;
        } else {
            fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                    digits.substr(static_cast<std::size_t>(exponent + 1));
        }
    } else {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    std::string scientific = digits.substr(0, 1);
    if (count > 1) {
        scientific += "." + digits.substr(1);
    }
    const int magnitude = exponent < 0 ? -exponent : exponent;
    scientific += exponent < 0 ? "e-" : "e+";
    if (magnitude < 10) {
        scientific += '0';
    }
    scientific += std::to_string(magnitude);
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

template <std::floating_point T>
std::from_chars_result ReadFloatText(const char* first, const char* last, T& value) {
    // from_chars takes no leading space or plus sign, and reads "0x1p3" as 0 followed by
    // more; strtod would take all three, so the text it sees ends before any x.
    std::string text(first, last);
    text.resize(std::min(text.size(), text.find_first_of("xX")));
    if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0]))) {
        return {first, std::errc::invalid_argument};
    }
    char* end = nullptr;
    errno = 0;
    const T read = std::is_same_v<T, float> ? static_cast<T>(std::strtof(text.c_str(), &end))
                                            : static_cast<T>(std::strtod(text.c_str(), &end));
    if (end == text.c_str()) {
        return {first, std::errc::invalid_argument};
    }
    const char* ptr = first + (end - text.c_str());
    // strtod also says ERANGE for a subnormal result, which from_chars reads.
    if (errno == ERANGE && (read == 0 || std::isinf(read))) {
        return {ptr, std::errc::result_out_of_range};
    }
    value = read;
    return {ptr, std::errc()};
}

}  // namespace detail

template <class T>
std::to_chars_result ToChars(char* first, char* last, T value) {
    if constexpr (std::floating_point<T> && !kFloatCharconv) {
        const std::string text = detail::ShortestFloatText(value);
        if (text.size() > static_cast<std::size_t>(last - first)) {
            return {last, std::errc::value_too_large};
        }
        std::memcpy(first, text.data(), text.size());
        return {first + text.size(), std::errc()};
    } else {
        return std::to_chars(first, last, value);
    }
}

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    if constexpr (std::floating_point<T> && !kFloatCharconv) {
        return detail::ReadFloatText(first, last, value);
    } else {
        return std::from_chars(first, last, value);
    }
}

}  // namespace engine
