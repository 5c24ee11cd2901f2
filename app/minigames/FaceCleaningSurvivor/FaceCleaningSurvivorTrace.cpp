#include "app/minigames/FaceCleaningSurvivor/FaceCleaningSurvivorTrace.h"

#include "Scripts/Behaviours/FaceCleaningSurvivor/FaceCleaningSurvivorGame.h"
#include "Scripts/Behaviours/FaceCleaningSurvivor/PlayerFace.h"
#include "engine/core/GameObject.h"
#include "engine/system/Trace.h"

void FaceCleaningSurvivorTrace::SurvivorGameInstantiated(engine::GameObject& survivorGame) {
    auto* game = survivorGame.GetComponent<FaceCleaningSurvivorGame>();
    if (!game) {
        return;
    }
    // The face is made when the game initialises; these handlers go before the game's own, so
    // each piece is written before the ending it may bring.
    game->OnPlayerFaceCreated.Subscribe(
        [this](PlayerFace& face) {
            face.OnIceMelted.Subscribe(
                [](int left) {
                    engine::Trace::Emit("IceHeated", {{"left", left}});
                },
                &owner_);
            face.OnSmileStarted.Subscribe([] { engine::Trace::Emit("FaceSmile"); }, &owner_);
        },
        &owner_);
}
