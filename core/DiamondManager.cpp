#include "core/DiamondManager.h"

#include "core/DiamondPanel.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/data/FieldCodecs.h"
#include "engine/system/PreferenceStore.h"

void DiamondManager::Reflect(engine::TypeBuilder<DiamondManager>& type) {
    type.Field("diamondPanel", &DiamondManager::diamondPanel)
        .Method("ShowDiamondPanel", &DiamondManager::ShowDiamondPanel);
}

namespace {
constexpr const char* kKey = "DiamondAmount";
}

int DiamondManager::DiamondAmount() const {
    return engine::PreferenceStore::Current().GetInt(kKey, 0);
}

void DiamondManager::DiamondAmount(int value) {
    engine::PreferenceStore::Current().SetInt(kKey, value);
}

void DiamondManager::Initialize(::GameManager* gameManager) {
    CustomBehaviour::Initialize(gameManager);
    if (!gameManager) {
        return;
    }
    _events = gameManager->EventManager;
    if (EventManager* events = _events.get()) {
        events->OnAddDiamond.Subscribe(this, &DiamondManager::PlayAnimations);
    }
    if (gameManager->UIManager) {
        diamondPanel = gameManager->UIManager->diamondPanel;
    }
}

void DiamondManager::OnDestroy() {
    if (EventManager* events = _events.get()) {
        events->OnAddDiamond.Unsubscribe(this, &DiamondManager::PlayAnimations);
    }
}

void DiamondManager::PlayAnimations(int value, bool withTextAnim, bool withIconAnim) {
    if (::DiamondPanel* panel = diamondPanel.get()) {
        panel->PlayAnimation(value, withTextAnim, withIconAnim);
    }
}

void DiamondManager::AddDiamond(int amount) {
    SetTotalAmount(DiamondAmount() + amount);
}

void DiamondManager::SetTotalAmount(int amount) {
    DiamondAmount(amount);
    if (EventManager* events = _events.get()) {
        events->ChangeDiamondAmount(amount);
    }
}

void DiamondManager::ShowCount(int amount) {
    if (EventManager* events = _events.get()) {
        events->ChangeDiamondAmount(amount);
    }
}

void DiamondManager::ShowDiamondPanel() {
    if (::DiamondPanel* panel = diamondPanel.get()) {
        panel->ShowPanel();
    }
}
