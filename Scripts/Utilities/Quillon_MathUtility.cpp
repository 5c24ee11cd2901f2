#include "Scripts/Utilities/Quillon_MathUtility.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Transform.h"

bool Quillon_MathUtility::AreFloatsEqual(float a, float b) {
    const float d = a - b;
    return -EPSILON < d && d < EPSILON;
}

float Quillon_MathUtility::Remap(float value, float r1_low, float r1_high, float r2_low,
                                 float r2_high) {
    if (r1_high == r1_low) {
        return r2_low;
    }
    return (value - r1_low) * ((r2_high - r2_low) / (r1_high - r1_low)) + r2_low;
}

int Quillon_MathUtility::ClampListIndex(int index, int listSize) {
    if (listSize <= 0) {
        return 0;
    }
    return ((index % listSize) + listSize) % listSize;  // % keeps the sign of the dividend
}

float Quillon_MathUtility::CalculateAngle(const glm::vec3& from, const glm::vec3& to) {
    const glm::quat turn = glm::rotation(glm::normalize(from), glm::normalize(to));
    const float y = engine::Transform::ToEuler(turn).y;
    return std::fmod(y + 360.0f, 360.0f);
}

float Quillon_MathUtility::AddValueToAverage(float oldAverage, float valueToAdd, int count) {
    return (oldAverage * static_cast<float>(count) + valueToAdd) / static_cast<float>(count + 1);
}

int Quillon_MathUtility::RoundValue(float value, float stepValue) {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(value / stepValue) * stepValue);
}
