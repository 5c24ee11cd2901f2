#pragma once
// The one random generator of the program, seeded once so that runs repeat.

#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    static float value();                      // [0, 1]
    static float Range(float min, float max);  // [min, max]
    static int Range(int min, int max);        // [min, max); min when max <= min
    static std::uint64_t NextU64();
};

}  // namespace engine
