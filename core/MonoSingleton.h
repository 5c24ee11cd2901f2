#pragma once
// A lazily found-or-created singleton component. Instance() returns the registered instance,
// searching the loaded scenes for an active T first and creating a persistent object named
// after T only when none exists. Destroying any T clears the registration.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/StaticResets.h"
#include "engine/core/World.h"

template <class T>
class MonoSingleton : public engine::Component {
public:
    static bool IsCreated() { return _isCreated; }
    static void IsCreated(bool value) { _isCreated = value; }

    static T* Instance() {
        if (_isCreated) {
            return s_Instance.get();
        }
        if (!s_Instance) {
            engine::World& world = engine::World::Current();
            s_Instance = world.FindObjectOfType<T>();
            if (!s_Instance) {
                engine::GameObject& made = world.CreateGameObject(T::kTypeName);
                world.DontDestroyOnLoad(made);
                s_Instance = made.AddComponent<T>();
            }
            _isCreated = true;
            ResetWithWorld();
        }
        return s_Instance.get();
    }

    void OnDestroy() override {
        if (T* live = s_Instance.get(); live && live != this) {
            world().Destroy(live);
        }
        s_Instance.reset();
        _isCreated = false;
    }

private:
    // The registration is static; a torn-down world takes it along (tests start clean).
    static void ResetWithWorld() {
        static bool registered = false;
        if (!registered) {
            registered = true;
            engine::StaticResets::Register([] {
                s_Instance.reset();
                _isCreated = false;
            });
        }
    }

    static inline engine::Ref<T> s_Instance;
    static inline bool _isCreated = false;
};
