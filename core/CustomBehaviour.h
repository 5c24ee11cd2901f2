#pragma once
// Base of managers and panels: a back-reference to the game manager and cached access to the
// usual components of the object. A cache holding a destroyed component counts as empty and is
// looked up again; a lookup that finds nothing is cached as empty and tried again next time.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

class GameManager;

class CustomBehaviour : public engine::Component {
public:
    ::GameManager* GameManager() const;
    void GameManager(::GameManager* value);

    virtual void Initialize(::GameManager* gameManager);
    virtual void Initialize(::GameManager* gameManager, bool isActive);

    engine::Transform* Transform() { return &transform(); }

protected:
    // The cached component of type T on this object, looked up when the cache is empty.
    template <class T>
    T* CachedOwn(engine::Ref<T>& cache) const {
        if (!cache) {
            cache = gameObject().GetComponent<T>();
        }
        return cache.get();
    }
    // The same, on this object or, failing that, its descendants.
    template <class T>
    T* CachedInChildren(engine::Ref<T>& cache) const {
        if (!cache) {
            cache = gameObject().GetComponentInChildren<T>(true);
        }
        return cache.get();
    }

private:
    engine::Ref<::GameManager> gameManager_;  // empty once the game manager is gone
};
