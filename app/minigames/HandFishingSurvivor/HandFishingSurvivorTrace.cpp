#include "app/minigames/HandFishingSurvivor/HandFishingSurvivorTrace.h"

#include <string>

#include "Scripts/Behaviours/HandFishingSurvivor/FishBehaviour.h"
#include "Scripts/Behaviours/HandFishingSurvivor/FishingCircleBehaviour.h"
#include "Scripts/Behaviours/HandFishingSurvivor/HandFishingSurvivorGame.h"
#include "engine/core/GameObject.h"
#include "engine/system/Trace.h"

void HandFishingSurvivorTrace::SurvivorGameInstantiated(engine::GameObject& survivorGame) {
    const HandFishingSurvivorGame* game = survivorGame.GetComponent<HandFishingSurvivorGame>();
    if (!game) {
        return;
    }
    // The parts raise these from their own steps and from the game's input handlers; nothing of
    // the game listens to them, so the order among handlers does not matter.
    if (FishingCircleBehaviour* circle = game->fishingCircleBehaviour()) {
        circle->OnIsGreenChanged.Subscribe(
            [](bool green) {
                engine::Trace::Emit("FishingCircleGreen", {{"green", green}});
            },
            &owner_);
    }
    for (const auto& ref : game->fishBehaviours()) {
        FishBehaviour* fish = ref.get();
        if (!fish) {
            continue;
        }
        fish->OnFishBaited.Subscribe(
            [name = fish->gameObject().name()] {
                engine::Trace::Emit("FishBaited", {{"fish", name}});
            },
            &owner_);
        fish->OnFishFleeing.Subscribe(
            [name = fish->gameObject().name()] {
                engine::Trace::Emit("FishFleeing", {{"fish", name}});
            },
            &owner_);
    }
}
