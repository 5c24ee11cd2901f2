#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, Scene& scene, std::string name)
    : name_(std::move(name)), world_(&world), scene_(&scene) {
    transform_ = &AddComponent<Transform>();
}

GameObject::~GameObject() {
    // Children go first, then components in reverse order of addition.
    children_.clear();
    while (!components_.empty()) {
        components_.pop_back();
    }
}

World& GameObject::world() const {
    return *world_;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    Attach(std::move(component));
    return ref;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    world_->Register(c);
    if (world_->building()) {
        world_->NoteUnawoken(*this);
    } else if (activeInHierarchy_) {
        world_->AwakenComponent(c);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    if (now) {
        if (world_->building()) {
            world_->NoteUnawoken(*this);
        } else {
            Awaken();
        }
    } else {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.live_) {
                c.live_ = false;
                c.OnDisable();
            }
            world_->coroutines().OwnerDeactivated(c.id());
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->RefreshActive(activeInHierarchy_);
    }
}

void GameObject::Awaken() {
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        world_->AwakenComponent(*components_[i]);
    }
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name_ == part && !child->destroying()) {
                next = child.get();
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

}  // namespace engine

namespace engine {

void GameObject::SetSceneRecursive(Scene& scene) {
    ForEachInHierarchy([&](GameObject& o) { o.scene_ = &scene; });
}

}  // namespace engine
