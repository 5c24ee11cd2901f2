/*
 * Writes the bear game's moments to the engine trace by listening to its events. The events shared
 * by the whole class are subscribed in the constructor and dropped by token in the destructor,
 * while those of one particular bear and cage are subscribed in SurvivorGameInstantiated. Knife
 * reports are thinned through lastCutPath_, which each start of skinning resets.
 */
#include "app/minigames/BearSkinningSurvivor/BearSkinningSurvivorTrace.h"

#include <string>

#include "Scripts/Behaviours/BearSkinningSurvivor/BearBehaviour.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/BearCatchingSubGame.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/BearSkinningSurvivorGame.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/CageBehaviour.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/SkinningSubGame.h"
#include "engine/core/GameObject.h"
#include "engine/system/Trace.h"

// The two skinning handlers capture this object, so they must not outlive it; the destructor's
// unsubscribing sees to that.
BearSkinningSurvivorTrace::BearSkinningSurvivorTrace(const engine::Object& owner)
    : owner_(owner),
      attacked_(BearBehaviour::OnBearAttacked.Subscribe([] { engine::Trace::Emit("BearAttacked"); },
                                                        &owner)),
      skinningStarted_(SkinningSubGame::OnSkinningStarted.Subscribe(
          [this] {
              // Forgets the last skinning's path, so a new one that begins on the same path still
              // gets its first cut written.
              lastCutPath_ = -1;
              engine::Trace::Emit("SkinningStarted");
          },
          &owner)),
      bladeCutPath_(SkinningSubGame::OnBladeCutPath.Subscribe(
          [this](int path) { BladeCutPath(path); }, &owner)) {}

BearSkinningSurvivorTrace::~BearSkinningSurvivorTrace() {
    BearBehaviour::OnBearAttacked.Unsubscribe(attacked_);
    SkinningSubGame::OnSkinningStarted.Unsubscribe(skinningStarted_);
    SkinningSubGame::OnBladeCutPath.Unsubscribe(bladeCutPath_);
}

// The handlers added here capture nothing of this object and are tied to owner_, so no token is
// kept for them.
void BearSkinningSurvivorTrace::SurvivorGameInstantiated(engine::GameObject& survivorGame) {
    const auto* game = survivorGame.GetComponent<BearSkinningSurvivorGame>();
    const BearCatchingSubGame* catching = game ? game->FindSubGame<BearCatchingSubGame>() : nullptr;
    if (!catching) {
        return;
    }
    // The stage subscribes to its bear and cage when it starts, a frame from now or later; these
    // handlers go first, so each moment is written before the stage's reaction to it.
    if (BearBehaviour* bear = catching->bearBehaviour()) {
        bear->OnBearBecameInteractable.Subscribe(
            [] { engine::Trace::Emit("BearBecameInteractable"); }, &owner_);
        bear->OnBearAvailabilityChanged.Subscribe(
            [](bool available) {
                engine::Trace::Emit("BearAvailabilityChanged", {{"available", available}});
            },
            &owner_);
    }
    if (CageBehaviour* cage = catching->cageBehaviour()) {
        cage->OnCageCollidedGround.Subscribe(
            [](const std::string& tag) {
                engine::Trace::Emit("CageCollidedGround", {{"tag", tag}});
            },
            &owner_);
    }
}

void BearSkinningSurvivorTrace::BladeCutPath(int path) {
    // The knife reports every frame it cuts; the first frame of each path is the moment.
    if (path != lastCutPath_) {
        // Reports of 0, 0, 1, 1 write two entries. A return to 0 would write a third, as only the
        // latest path is remembered.
        lastCutPath_ = path;
        engine::Trace::Emit("BladeCutPath", {{"path", path}});
    }
}
