#pragma once
// Component: a piece of behaviour or data owned by one GameObject.
//
// Lifecycle, called by the world (see World.h for the frame order):
//   Awake      once, when the object is first active (for an instantiated tree, after the whole
//              tree has been built and its fields set)
//   OnEnable   each time the component becomes enabled and its object active in the hierarchy
//   Start      once, before the first Update, after the Awake of everything instantiated with it
//   FixedUpdate / Update / LateUpdate   per fixed step and per frame, while active and enabled
//   OnDisable  when it stops being enabled and active
//   OnDestroy  at the end-of-frame flush that frees it
//   OnCollisionEnter, OnApplicationPause, OnApplicationQuit   notifications

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Collision.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void enabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Sequences owned by this component; they end when it is destroyed or its object deactivated.
    CoHandle StartCoroutine(Co co);
    void StopCoroutine(CoHandle handle);
    void StopAllCoroutines();

    // Calls fn after delay seconds, then every period seconds (period <= 0: once), for as long as
    // this component lives. The name identifies it for CancelInvoke and IsInvoking.
    void InvokeRepeating(std::string name, std::function<void()> fn, float delay, float period);
    void Invoke(std::string name, std::function<void()> fn, float delay);
    void CancelInvoke(const std::string& name = {});
    bool IsInvoking(const std::string& name) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;  // the owner; set before Awake
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
    std::size_t worldIndex_ = 0;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
