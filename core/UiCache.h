#pragma once
// Lazily cached component lookups for components that are not CustomBehaviours: a cache holding a
// destroyed component, or nothing, is looked up again.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace UiCache {

template <class T>
T* Own(const engine::GameObject& object, engine::Ref<T>& cache) {
    if (!cache) {
        cache = object.GetComponent<T>();
    }
    return cache.get();
}

template <class T>
T* InChildren(const engine::GameObject& object, engine::Ref<T>& cache) {
    if (!cache) {
        cache = object.GetComponentInChildren<T>(true);
    }
    return cache.get();
}

}  // namespace UiCache
