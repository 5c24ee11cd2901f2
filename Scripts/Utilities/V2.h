#pragma once
// A pair of ints.

#include <string>

struct V2 {
    int x = 0;
    int y = 0;

    static constexpr V2 zero() { return {0, 0}; }
    static constexpr V2 one() { return {1, 1}; }
    static constexpr V2 up() { return {0, 1}; }
    static constexpr V2 right() { return {1, 0}; }

    friend constexpr V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr V2 operator*(V2 a, V2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr bool operator==(V2, V2) = default;

    // "(x, y)"
    std::string ToString() const {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
};
