#pragma once
// Polling steps and waits on a StepActionMono, a tween-driven delay, random picks and two
// material loaders. Randomness comes from the program's one seeded generator, so runs repeat.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/graphics/Material.h"

namespace engine {
class GameObject;
}
class StepActionMono;

class GenericTools {
public:
    // Adds a new StepActionMono to gameObject and arms it.
    static StepActionMono& FullStep(engine::GameObject& gameObject, std::function<void()> start,
                                    std::function<void()> playing, std::function<bool()> condition,
                                    std::function<void()> complete, float interval);
    // Adds up the frame times, once a frame, and completes on the first frame at which the sum
    // has reached waitDuration (one frame after the last addition).
    static StepActionMono& StartWaitComplete(engine::GameObject& gameObject,
                                             std::function<void()> start, float waitDuration,
                                             std::function<void()> complete);
    static StepActionMono& WaitComplete(engine::GameObject& gameObject, float waitDuration,
                                        std::function<void()> complete);
    // onComplete after `duration` seconds of a tween that belongs to no object, so it also runs
    // when the caller's objects are gone.
    static void Delay(std::function<void()> onComplete, float duration);

    // [0, _length); 0 for a length of 0 or less.
    static int RandomLength(int _length) { return engine::Random::Range(0, _length); }
    // An element at a random index; nullopt for an empty list.
    template <class T>
    static std::optional<T> RandomElement(std::span<const T> list) {
        if (list.empty()) {
            return std::nullopt;
        }
        return list[static_cast<std::size_t>(RandomLength(static_cast<int>(list.size())))];
    }
    template <class T>
    static std::optional<T> RandomElement(const std::vector<T>& list) {
        return RandomElement(std::span<const T>(list));
    }
    template <class T>
    static bool IsExist(const T& element, const std::vector<T>& list) {
        return std::find(list.begin(), list.end(), element) != list.end();
    }

    // Loaded on every read; empty when there is no such material.
    static std::shared_ptr<const engine::Material> ColorfulMat();
    static std::shared_ptr<const engine::Material> GrayScaleMat();
};
