/*
 * Works out the finger's place and stroke number afresh on each call and keeps no state, so Begin
 * has nothing to reset. Polishing gets one named button at a time; other stages get a hold at the
 * screen centre.
 */
#include "app/minigames/IgloBuilding/IglooTactic.h"

#include "Scripts/Behaviours/IgloBuildingSurvivorGame.h"
#include "Scripts/Behaviours/PolishIgloElement.h"
#include "Scripts/Behaviours/PolishIgloStoneSubGame.h"
#include "Scripts/Behaviours/SubGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

// Starts button strokes at 100, apart from the stage indexes used for the other holds: the third
// button gives 102.
constexpr int kPolishStrokes = 100;  // strokes of the polishing buttons, one per button

}  // namespace

const void* IglooTactic::Finds(const engine::World& world) const {
    const auto* game = world.FindObjectOfType<IgloBuildingSurvivorGame>();
    return game && game->isInitialized() ? game : nullptr;
}

FingerWish IglooTactic::Decide(engine::World& world, double) {
    const auto* game = static_cast<const IgloBuildingSurvivorGame*>(Finds(world));
    const SubGame* stage = game ? game->currentSubGame() : nullptr;
    if (!stage || !StageInView(*stage)) {
        return {};
    }
    // The stage's position in the list becomes its stroke number, so the next stage asks for a new
    // press.
    int index = 0;
    while (index < static_cast<int>(game->subGames().size()) &&
           game->subGames()[index].get() != stage) {
        ++index;
    }
    if (!dynamic_cast<const PolishIgloStoneSubGame*>(stage)) {
        return {true, ScreenCentre(world), {}, index};  // saw or build: hold
    }
    const engine::GameObject* buttons = ShownPanelPart(world, "Polishing");
    if (!buttons) {
        return {};
    }
    for (int i = 0; i < buttons->transform().childCount(); ++i) {
        const engine::GameObject& button = buttons->transform().GetChild(i)->gameObject();
        const auto* element = button.GetComponent<PolishIgloElement>();
        // The first button still active is held; once it goes inactive, a later call picks the
        // next one under another stroke number.
        if (element && element->isActive() && button.activeInHierarchy()) {
            return {true, {}, button.name(), kPolishStrokes + i};
        }
    }
    return {};
}
