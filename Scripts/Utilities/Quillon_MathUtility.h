#pragma once
// Number and angle helpers.

#include <glm/vec3.hpp>

class Quillon_MathUtility {
public:
    static constexpr float EPSILON = 0.00001f;

    // −EPSILON < a − b < EPSILON.
    static bool AreFloatsEqual(float a, float b);
    // value moved from [r1_low, r1_high] to [r2_low, r2_high]; r2_low for an empty source range.
    static float Remap(float value, float r1_low, float r1_high, float r2_low, float r2_high);
    // index wrapped into [0, listSize): −1 is the last entry. 0 for a size of 0 or less.
    static int ClampListIndex(int index, int listSize);
    static float Det2(float x1, float x2, float y1, float y2) { return x1 * y2 - x2 * y1; }
    // The y Euler angle, in degrees in [0, 360), of the rotation that turns direction `from`
    // into direction `to`.
    static float CalculateAngle(const glm::vec3& from, const glm::vec3& to);
    static float AddValueToAverage(float oldAverage, float valueToAdd, int count);
    // value to the nearest multiple of stepValue (an exact half to the even multiple), as an int
    // with the fraction dropped.
    static int RoundValue(float value, float stepValue);
};
