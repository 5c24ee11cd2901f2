#include "engine/ui/UiExits.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

float OwnAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const auto& c : object.components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
        if (group && group->enabled() && !group->destroying()) {
            alpha *= group->alpha();
        }
    }
    return alpha;
}

bool Shown(const GameObject& object) {
    return object.activeInHierarchy() && !object.destroying() && OwnAlpha(object) > 0.0f;
}

}  // namespace

UiExits::UiExits(World& world) : WorldSystem(world) {
    exits_.reserve(8);  // a few panels leave at once at most: none grows the list mid-game
}

void UiExits::Play(GameObject& object) {
    object.world().System<UiExits>().Begin(object);
}

void UiExits::SetActive(GameObject& object, bool active) {
    if (!active && object.activeSelf()) {
        Play(object);
    }
    object.SetActive(active);
}

double UiExits::Now() const {
    return world_.time().unscaledTime;
}

void UiExits::Begin(const GameObject& object) {
    if (!Shown(object)) {
        return;
    }
    const Exit exit{object.id(), Now(), OwnAlpha(object)};
    const auto same = std::find_if(exits_.begin(), exits_.end(),
                                   [&](const Exit& e) { return e.object == exit.object; });
    if (same != exits_.end()) {
        *same = exit;
    } else {
        exits_.push_back(exit);
    }
}

std::optional<UiExits::Look> UiExits::Find(const GameObject& object) const {
    for (const Exit& exit : exits_) {
        if (exit.object != object.id()) {
            continue;
        }
        const float t = static_cast<float>((Now() - exit.start) / kSeconds);
        if (t >= 1.0f) {
            return std::nullopt;
        }
        // Shrinks fast at first so it reads as leaving at once; the fade goes evenly.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        return Look{exit.alpha * (1.0f - t), 1.0f - (1.0f - kShrinkTo) * eased};
    }
    return std::nullopt;
}

void UiExits::EndOfFrame() {
    std::erase_if(exits_, [this](const Exit& exit) {
        const auto* object = dynamic_cast<const GameObject*>(Object::Find(exit.object));
        return !object || Shown(*object) || Now() - exit.start >= kSeconds;
    });
}

}  // namespace engine
