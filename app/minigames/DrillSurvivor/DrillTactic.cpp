#include "app/minigames/DrillSurvivor/DrillTactic.h"

#include <algorithm>
#include <cstdio>

#include "Scripts/Behaviours/DrillSurvivor/DrillSurvivorGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace {

float PivotY(const engine::GameObject& slider, const char* child) {
    const engine::Transform* t = slider.transform().Find(child);
    const auto* rect = t ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->screenPivot().y : 0.0f;
}

}  // namespace

const void* DrillTactic::Finds(const engine::World& world) const {
    const auto* game = world.FindObjectOfType<DrillSurvivorGame>();
    return game && game->isInitialized() ? game : nullptr;
}

void DrillTactic::Begin() {
    *this = DrillTactic();
}

FingerWish DrillTactic::Decide(engine::World& world, double) {
    const engine::GameObject* slider = ShownPanelPart(world, "DrillSlider");
    if (!slider) {
        return {};  // not drilling yet, or through
    }
    const float bottom = PivotY(*slider, "BotLimit");
    const float top = PivotY(*slider, "TopLimit");
    if (top <= bottom) {
        return {};
    }
    const float speed = (PivotY(*slider, "Marker") - bottom) / (top - bottom);
    if (held_ && speed >= kReleaseAt) {
        held_ = false;
    } else if (!held_ && speed <= kPressAt) {
        held_ = true;
    }
    // The margin counts from the first let-go: the climb from rest is not yet holding the speed.
    regulating_ = regulating_ || !held_;
    if (regulating_) {
        lowest_ = std::min(lowest_, speed);
        highest_ = std::max(highest_, speed);
    }
    return {held_, ScreenCentre(world), {}, 0};
}

std::string DrillTactic::Margin() const {
    char text[96];
    std::snprintf(text, sizeof text, "speed held between %.3f and %.3f (band 0.25 to 0.7)", lowest_,
                  highest_);
    return text;
}
