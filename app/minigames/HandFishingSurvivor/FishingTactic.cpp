/*
 * Learns the ring's rhythm by watching, then presses once and holds. Decide turns colour changes
 * between calls into greenSince_ and lastWindow_; once pressedInto_ is zero or more, it returns
 * the hold on every call until Begin resets the state.
 */
#include "app/minigames/HandFishingSurvivor/FishingTactic.h"

#include <cstdio>

#include "Scripts/Behaviours/HandFishingSurvivor/FishingCircleBehaviour.h"
#include "Scripts/Behaviours/HandFishingSurvivor/HandFishingSurvivorGame.h"
#include "engine/core/World.h"

const void* FishingTactic::Finds(const engine::World& world) const {
    const auto* game = world.FindObjectOfType<HandFishingSurvivorGame>();
    return game && game->isInitialized() && game->fishingCircleBehaviour() ? game : nullptr;
}

void FishingTactic::Begin() {
    *this = FishingTactic();
}

FingerWish FishingTactic::Decide(engine::World& world, double now) {
    const FingerWish hold{true, ScreenCentre(world), {}, 0};
    if (pressedInto_ >= 0.0) {
        return hold;  // a release before the catch would scare the fish away
    }
    const auto* game = static_cast<const HandFishingSurvivorGame*>(Finds(world));
    const bool green = game && game->fishingCircleBehaviour()->isShownGreen();
    if (green && !wasGreen_) {
        greenSince_ = now;
    } else if (!green && wasGreen_) {
        // Measured between the frames seen: green from 5.0 to 5.9 gives 0.9 s.
        lastWindow_ = now - greenSince_;
    }
    wasGreen_ = green;
    // lastWindow_ stays negative until a green has ended, so the first one is let by. If the next
    // starts at 8.0, the press comes in the first frame from 8.25 on.
    if (green && lastWindow_ >= 0.0 && now - greenSince_ >= kReaction) {
        pressedInto_ = now - greenSince_;
        return hold;
    }
    return {};
}

std::string FishingTactic::Margin() const {
    char text[128];
    if (lastWindow_ >= 0.0) {
        std::snprintf(text, sizeof text,
                      "pressed %.3f s into the green (an earlier green window lasted %.3f s)",
                      pressedInto_, lastWindow_);
    } else {
        std::snprintf(text, sizeof text, "pressed %.3f s into the green", pressedInto_);
    }
    return text;
}
