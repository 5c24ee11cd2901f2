/*
 * Keeps the drill's speed marker near its band with a two-threshold switch: press when low, let go
 * when over, and otherwise keep the finger as it was. Decide reads the marker from the slider as
 * drawn, not from the game's own figures. The speed range, the over-speed time and the ice
 * tolerance from MeasureIce serve only the reports and steer nothing.
 */
#include "app/minigames/DrillSurvivor/DrillTactic.h"

#include <algorithm>
#include <cstdio>

#include "Scripts/Behaviours/DrillSurvivor/DrillSurvivorGame.h"
#include "Scripts/Behaviours/DrillSurvivor/IcePlaneBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/ui/RectTransform.h"

namespace {

// MeasureIce looks for the clip event with this function name and takes its time as the moment of
// the break.
constexpr const char* kBreakEvent = "ShatterIce";

// Gives 0 for a missing child. If both limits are missing they come out equal, and Decide returns
// before dividing by their difference.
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

FingerWish DrillTactic::Decide(engine::World& world, double now) {
    // Comes before the slider test, so the tolerance is also read in frames where the slider is
    // not shown.
    MeasureIce(world);
    const engine::GameObject* slider = ShownPanelPart(world, "DrillSlider");
    if (!slider) {
        // Otherwise the time without a slider could be counted as over-speed when it shows again.
        lastSeen_ = -1.0;
        return {};  // not drilling yet, or through
    }
    const float bottom = PivotY(*slider, "BotLimit");
    const float top = PivotY(*slider, "TopLimit");
    if (top <= bottom) {
        return {};
    }
    // 0 at the bottom limit and 1 at the top: with limits at 200 and 600, a marker at 500 gives
    // 0.75, which is over the band.
    const float speed = (PivotY(*slider, "Marker") - bottom) / (top - bottom);
    if (lastSeen_ >= 0.0 && speed > kBandHigh) {
        overSpeed_ += now - lastSeen_;
    }
    lastSeen_ = now;
    // At 0.55 a held finger stays down and a lifted one stays up; this gap keeps the finger from
    // flickering around a single mark.
    if (held_ && speed > kBandHigh) {
        held_ = false;
    } else if (!held_ && speed <= kPressAt) {
        // A first call at rest presses here, before regulating_ is worked out, so the untouched
        // start does not pass for a let-go.
        held_ = true;
    }
    // The range counts from the first let-go: the climb from rest is not yet holding the speed.
    regulating_ = regulating_ || !held_;
    if (regulating_) {
        lowest_ = std::min(lowest_, speed);
        highest_ = std::max(highest_, speed);
    }
    return {held_, ScreenCentre(world), {}, 0};
}

// Not what the bot plays by, only what it reports: the crack clip's time left to the break,
// read until the drilling ends. Good drilling stops the clip at its hold point, so by the end
// only over-speed has moved it on.
void DrillTactic::MeasureIce(const engine::World& world) {
    const auto* game = static_cast<const DrillSurvivorGame*>(Finds(world));
    const IcePlaneBehaviour* ice = game ? game->icePlaneBehaviour() : nullptr;
    if (!ice || game->isEnded() || ice->isIceShattered()) {
        return;
    }
    const auto* animator = ice->gameObject().GetComponent<engine::Animator>();
    const auto& controller = animator ? animator->controller() : nullptr;
    if (!controller || controller->states().empty() || !controller->states().front().clip) {
        return;
    }
    const engine::AnimationClip& clip = *controller->states().front().clip;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
    for (const auto& event : clip.events()) {
        if (event.function == kBreakEvent) {
            // An event at 2.0 s, with the state 0.4 through a length of 3.0 s, leaves 2.0 - 1.2 =
            // 0.8 s. Clamping at 0 keeps negative values for "never measured", which Slack turns
            // into no value.
            toleranceLeft_ = std::max(
                0.0, static_cast<double>(event.time) - static_cast<double>(state.normalizedTime) *
                                                           static_cast<double>(state.length));
        }
    }
}

std::string DrillTactic::Margin() const {
    char text[160];
    std::snprintf(text, sizeof text,
                  "speed held between %.3f and %.3f (band 0.25 to 0.7), %.2f s over it, %.2f s "
                  "of over-speed left before the ice breaks",
                  lowest_, highest_, overSpeed_, std::max(toleranceLeft_, 0.0));
    return text;
}
