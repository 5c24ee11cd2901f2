#include "engine/motion/AnimatorSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/motion/AnimatedComponent.h"

namespace engine {

void AnimatorSystem::Add(AnimatedComponent& component) {
    if (std::find(members_.begin(), members_.end(), component.id()) == members_.end()) {
        members_.push_back(component.id());
    }
}

void AnimatorSystem::AdvanceAnimators() {
    const float dt = world_.time().deltaTime;
    const std::size_t count = members_.size();
    bool gone = false;
    for (std::size_t i = 0; i < count; ++i) {
        auto* member = static_cast<AnimatedComponent*>(Object::Find(members_[i]));
        if (!member) {
            members_[i] = {};
            gone = true;
            continue;
        }
        if (member->StillPlaying()) {
            member->AdvanceAnimation(dt);
        }
    }
    if (gone) {
        std::erase_if(members_, [](ObjectId id) { return !id; });
    }
}

}  // namespace engine
