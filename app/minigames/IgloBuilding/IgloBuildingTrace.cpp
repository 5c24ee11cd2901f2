/*
 * Writes the igloo game's moments to the engine trace. The polishing events belong to the stage's
 * class, so one pair of subscriptions, held by token from constructor to destructor, is enough.
 * The saw and the building stage raise events of their own, so SurvivorGameInstantiated goes
 * through the stages of the game it is given and subscribes to those it finds.
 */
#include "app/minigames/IgloBuilding/IgloBuildingTrace.h"

#include "Scripts/Behaviours/ConstructIgloSubGame.h"
#include "Scripts/Behaviours/CutIgloStoneSubGame.h"
#include "Scripts/Behaviours/IgloBuildingSurvivorGame.h"
#include "Scripts/Behaviours/PolishIgloStoneSubGame.h"
#include "Scripts/Behaviours/SawBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/system/Trace.h"

IgloBuildingTrace::IgloBuildingTrace(const engine::Object& owner)
    : owner_(owner),
      polishStarted_(PolishIgloStoneSubGame::OnPolishIgleStoneStarted.Subscribe(
          [] { engine::Trace::Emit("PolishIgleStoneStarted"); }, &owner)),
      polishEnded_(PolishIgloStoneSubGame::OnPolishIgleStoneEnded.Subscribe(
          [] { engine::Trace::Emit("PolishIgleStoneEnded"); }, &owner)) {}

IgloBuildingTrace::~IgloBuildingTrace() {
    PolishIgloStoneSubGame::OnPolishIgleStoneStarted.Unsubscribe(polishStarted_);
    PolishIgloStoneSubGame::OnPolishIgleStoneEnded.Unsubscribe(polishEnded_);
}

void IgloBuildingTrace::SurvivorGameInstantiated(engine::GameObject& survivorGame) {
    const auto* game = survivorGame.GetComponent<IgloBuildingSurvivorGame>();
    if (!game) {
        return;
    }
    // The stages subscribe when they start; these handlers go first, so each moment is written
    // before the stage's reaction to it.
    for (const engine::Ref<SubGame>& stage : game->subGames()) {
        // The cast gives null for an empty reference as well as for another type, so such entries
        // are passed over. The polishing stage matches neither branch, as the constructor already
        // covers it.
        if (auto* cut = dynamic_cast<CutIgloStoneSubGame*>(stage.get())) {
            if (SawBehaviour* saw = cut->sawBehaviour()) {
                saw->OnSawFinished.Subscribe([] { engine::Trace::Emit("SawFinished"); }, &owner_);
            }
        } else if (auto* construct = dynamic_cast<ConstructIgloSubGame*>(stage.get())) {
            construct->OnIgloStonePlaced.Subscribe(
                [](int slot) {
                    engine::Trace::Emit("IgloStonePlaced", {{"slot", slot}});
                },
                &owner_);
        }
    }
}
