#include "Scripts/Rewards/DiamondCounterShown.h"

#include "core/AmountDisplay.h"
#include "core/DiamondManager.h"
#include "core/DiamondPanel.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/data/FieldCodecs.h"
#include "engine/ui/UiExits.h"

void DiamondCounterShown::Reflect(engine::TypeBuilder<DiamondCounterShown>& type) {
    type.Field("gameManager", &DiamondCounterShown::gameManager)
        .Required()
        .Field("wardrobeButton", &DiamondCounterShown::wardrobeButton);
}

void DiamondCounterShown::Start() {
    ::GameManager* gm = gameManager.get();
    if (!gm) {
        return;
    }
    _events = gm->EventManager;
    if (EventManager* events = _events.get()) {
        events->OnLevelStarted.Subscribe(this, &DiamondCounterShown::LevelPlayed);
        events->OnLevelRestarted.Subscribe(this, &DiamondCounterShown::LevelPlayed);
        events->OnLevelFinished.Subscribe(this, &DiamondCounterShown::LevelFinished);
    }
    ShowCounter();
    ::DiamondManager* diamonds = gm->DiamondManager.get();
    ::UIManager* ui = gm->UIManager.get();
    ::DiamondPanel* panel = ui ? ui->diamondPanel.get() : nullptr;
    // The counter writes 0 as no text; with none stored the scene's own "0" stays instead, so a
    // new player sees a count rather than an empty pill.
    if (diamonds && panel && panel->amountDisplay && diamonds->DiamondAmount() != 0) {
        panel->amountDisplay->ShowAmount(diamonds->DiamondAmount());
    }
}

void DiamondCounterShown::OnDestroy() {
    if (EventManager* events = _events.get()) {
        events->OnLevelStarted.Unsubscribe(this, &DiamondCounterShown::LevelPlayed);
        events->OnLevelRestarted.Unsubscribe(this, &DiamondCounterShown::LevelPlayed);
        events->OnLevelFinished.Unsubscribe(this, &DiamondCounterShown::LevelFinished);
    }
}

void DiamondCounterShown::ShowCounter() {
    ::GameManager* gm = gameManager.get();
    if (::DiamondManager* diamonds = gm ? gm->DiamondManager.get() : nullptr) {
        diamonds->ShowDiamondPanel();
    }
}

void DiamondCounterShown::LevelPlayed() {
    ::GameManager* gm = gameManager.get();
    ::UIManager* ui = gm ? gm->UIManager.get() : nullptr;
    if (::DiamondPanel* panel = ui ? ui->diamondPanel.get() : nullptr) {
        panel->HidePanel();
    }
    if (engine::GameObject* button = wardrobeButton.get()) {
        engine::UiExits::SetActive(*button, false);  // it leaves with the counter and the card
    }
}

void DiamondCounterShown::LevelFinished(bool) {
    ShowCounter();
}
