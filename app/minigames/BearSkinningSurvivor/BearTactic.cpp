/*
 * Plays the bear game with one finger, choosing by the type of the current stage on each call of
 * Decide. In the catching stage it times the green outline and presses; in the skinning stage it
 * holds and adds up the cutting time. waitLeft_ doubles as the mark that the catching press was
 * made, and Begin clears it with the other timings for a new game.
 */
#include "app/minigames/BearSkinningSurvivor/BearTactic.h"

#include <cstdio>

#include "Scripts/Behaviours/BearSkinningSurvivor/BearCatchingSubGame.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/BearSkinningSurvivorGame.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/CageBehaviour.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/SkinningSubGame.h"
#include "engine/core/World.h"
#include "engine/graphics/Renderer.h"

namespace {

// Stroke numbers for the two presses; they differ so that the knife gets a press of its own.
enum Stroke { kCatch = 1, kSkin = 2 };

}  // namespace

const void* BearTactic::Finds(const engine::World& world) const {
    const auto* game = world.FindObjectOfType<BearSkinningSurvivorGame>();
    return game && game->isInitialized() ? game : nullptr;
}

void BearTactic::Begin() {
    *this = BearTactic();
}

FingerWish BearTactic::Decide(engine::World& world, double now) {
    const auto* game = static_cast<const BearSkinningSurvivorGame*>(Finds(world));
    const SubGame* stage = game ? game->currentSubGame() : nullptr;
    if (!stage || !StageInView(*stage)) {
        return {};
    }
    if (const auto* skinning = dynamic_cast<const SkinningSubGame*>(stage)) {
        // The first skinning call has no earlier one to measure from, so counting begins with the
        // second.
        if (skinning->isCutting() && lastSkinning_ >= 0.0) {
            skinHeld_ += now - lastSkinning_;
        }
        lastSkinning_ = now;
        return {true, ScreenCentre(world), {}, kSkin};
    }
    const auto* catching = dynamic_cast<const BearCatchingSubGame*>(stage);
    if (!catching || !catching->cageBehaviour() || waitLeft_ >= 0.0) {
        return {};  // between the stages, the finger rests
    }
    // What is drawn: the cage's outline material, not the stage's own flag.
    const CageBehaviour& cage = *catching->cageBehaviour();
    const engine::Renderer* outline = cage.cageRenderer();
    // Compares material pointers: only the cage's own green material object counts as green.
    const bool green = outline && outline->renderMaterial() == cage.greenOutline().get();
    if (green && !wasGreen_) {
        greenSince_ = now;
        // The bear arrived in the frame after the last one seen red; its wait began there.
        arrived_ = lastRed_;
    }
    wasGreen_ = green;
    if (!green) {
        lastRed_ = now;
    } else if (now - greenSince_ >= kReaction) {
        // With the last red at 9.98 and the first green at 10.00, a press at 10.20 leaves 3.0 -
        // 0.22 = 2.78 s.
        waitLeft_ = kWait - (now - arrived_);
        return {true, ScreenCentre(world), {}, kCatch};
    }
    return {};
}

std::string BearTactic::Margin() const {
    char text[112];
    std::snprintf(text, sizeof text,
                  "caught with %.3f s of the bear's wait left, skinned in %.2f s of cutting",
                  waitLeft_, skinHeld_);
    return text;
}
