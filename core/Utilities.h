#pragma once
// Small shared tools: opening and closing a canvas group (opacity, hit testing and
// interactivity switch together), list comparison, random picks and points, image alpha.
// Randomness comes from the program's one seeded generator, so runs repeat.

#include <algorithm>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Random.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class Utilities {
public:
    static void Open(engine::CanvasGroup* canvas);   // nullptr: nothing
    static void Close(engine::CanvasGroup* canvas);  // nullptr: nothing

    // Same count and every element of list found in targetList (duplicates are not counted:
    // [a, a] is the same as [a, b]). No list is the same as no list, and as no other.
    template <class T>
    static bool SameWith(const std::vector<T>* list, const std::vector<T>* targetList) {
        if (!list || !targetList) {
            return !list && !targetList;
        }
        if (list->size() != targetList->size()) {
            return false;
        }
        return std::all_of(list->begin(), list->end(), [&](const T& item) {
            return std::find(targetList->begin(), targetList->end(), item) != targetList->end();
        });
    }

    // An element at a random index; nullopt when there is none.
    template <class T>
    static std::optional<T> Random(const std::vector<T>& enumerable) {
        if (enumerable.empty()) {
            return std::nullopt;
        }
        return enumerable[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(enumerable.size())))];
    }

    // (radius sin θ, radius cos θ), θ uniform over the circle; position does not enter it.
    static glm::vec2 RandomPointOnCircle(const glm::vec3& position, float radius);
    // waveCount points, point i in the i-th of waveCount equal sectors (whole degrees), at least
    // 10 degrees inside its edges. None for a count of 0 or less.
    static std::vector<glm::vec2> RandomPointOnRange(const glm::vec3& position, float radius,
                                                     int waveCount);
    // Keeps the image's colour and sets its alpha; nullptr: nothing.
    static void SetTransparecy(engine::Image* image, float transparency);
};
