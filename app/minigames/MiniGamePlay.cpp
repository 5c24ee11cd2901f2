/*
 * Hands the trace and autoplay sides one list each of factory functions, with one entry per
 * mini-game. No observer or tactic is made here; calling a factory makes a new one that the caller
 * owns.
 */
#include "app/minigames/MiniGamePlay.h"

#include <memory>

#include "app/bot/AutoPlayer.h"
#include "app/minigames/BearSkinningSurvivor/BearSkinningSurvivorTrace.h"
#include "app/minigames/BearSkinningSurvivor/BearTactic.h"
#include "app/minigames/DrillSurvivor/DrillSurvivorTrace.h"
#include "app/minigames/DrillSurvivor/DrillTactic.h"
#include "app/minigames/FaceCleaningSurvivor/FaceCleaningSurvivorTrace.h"
#include "app/minigames/FaceCleaningSurvivor/FaceTactic.h"
#include "app/minigames/HandFishingSurvivor/FishingTactic.h"
#include "app/minigames/HandFishingSurvivor/HandFishingSurvivorTrace.h"
#include "app/minigames/IgloBuilding/IgloBuildingTrace.h"
#include "app/minigames/IgloBuilding/IglooTactic.h"
#include "app/trace/MiniGameTraces.h"

namespace {

// Gives each observer type a function of the same signature, so that different types fit in one
// list. T must derive from MiniGameTrace and be constructible from the owner.
template <class T>
std::unique_ptr<MiniGameTrace> Trace(const engine::Object& owner) {
    return std::make_unique<T>(owner);
}

// The same for tactics, except that T is built without arguments.
template <class T>
std::unique_ptr<AutoPlayTactic> Tactic() {
    return std::make_unique<T>();
}

}  // namespace

void InstallMiniGamePlay() {
    MiniGameTraces::Install({Trace<DrillSurvivorTrace>, Trace<HandFishingSurvivorTrace>,
                             Trace<FaceCleaningSurvivorTrace>, Trace<IgloBuildingTrace>,
                             Trace<BearSkinningSurvivorTrace>});
    AutoPlayer::InstallTactics({Tactic<DrillTactic>, Tactic<FishingTactic>, Tactic<FaceTactic>,
                                Tactic<IglooTactic>, Tactic<BearTactic>});
}
