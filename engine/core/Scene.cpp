#include "engine/core/Scene.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::CreateGameObject(std::string name) {
    std::unique_ptr<GameObject> made(new GameObject(world_, *this, std::move(name)));
    GameObject& ref = *made;
    roots_.push_back(std::move(made));
    ref.RefreshActive(true);
    return ref;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : roots_) {
        if (root->name() == name && !root->destroying()) {
            return root.get();
        }
    }
    return nullptr;
}

}  // namespace engine
