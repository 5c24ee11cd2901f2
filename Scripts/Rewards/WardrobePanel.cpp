#include "Scripts/Rewards/WardrobePanel.h"

#include "Scripts/Data/PlayerData.h"
#include "Scripts/Rewards/GearColourways.h"
#include "Scripts/Rewards/GearItem.h"
#include "core/CustomButton.h"
#include "core/DiamondManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"
#include "engine/system/PreferenceStore.h"

void WardrobePanel::Reflect(engine::TypeBuilder<WardrobePanel>& type) {
    type.Field("gameManager", &WardrobePanel::gameManager)
        .Required()
        .Field("colourways", &WardrobePanel::colourways)
        .Required()
        .Field("items", &WardrobePanel::items)
        .Field("CloseButton", &WardrobePanel::CloseButton)
        .Method("ShowPanel", &WardrobePanel::ShowPanel)
        .Method("HidePanel", &WardrobePanel::HidePanel);
}

namespace {
constexpr const char* kOwnedKey = "OwnedHandTypes";
constexpr int kMaxHandType = 31;  // one bit each in a stored int
}  // namespace

bool WardrobePanel::Owns(int handType) {
    if (handType == 1) {
        return true;
    }
    if (handType < 1 || handType > kMaxHandType) {
        return false;
    }
    const int owned = engine::PreferenceStore::Current().GetInt(kOwnedKey, 0);
    return (owned >> (handType - 1)) & 1;
}

void WardrobePanel::Own(int handType) {
    if (handType < 1 || handType > kMaxHandType) {
        return;
    }
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const unsigned owned = static_cast<unsigned>(prefs.GetInt(kOwnedKey, 0));
    prefs.SetInt(kOwnedKey, static_cast<int>(owned | (1u << (handType - 1))));
}

// Made with the scene like the UI manager's panels, and hidden the same way until asked for.
void WardrobePanel::Start() {
    ::GameManager* gm = gameManager.get();
    ::UIManager* ui = gm ? gm->UIManager.get() : nullptr;
    UIPanel::Initialize(ui);
    for (const engine::Ref<GearItem>& ref : items) {
        GearItem* item = ref.get();
        ::CustomButton* button = item ? item->gameObject().GetComponent<::CustomButton>() : nullptr;
        if (button) {
            const int handType = item->handType;
            button->Initialize(
                ui, [this, handType] { Choose(handType); }, true);
        }
    }
    if (::CustomButton* close = CloseButton.get()) {
        close->Initialize(
            ui, [this] { HidePanel(); }, true);
    }
    Refresh();
    gameObject().SetActive(false);
}

void WardrobePanel::ShowPanel() {
    Refresh();
    UIPanel::ShowPanel();
    ::GameManager* gm = gameManager.get();
    if (::DiamondManager* diamonds = gm ? gm->DiamondManager.get() : nullptr) {
        diamonds->ShowDiamondPanel();
    }
}

void WardrobePanel::Refresh() {
    const GearColourways* table = colourways.get();
    if (!table) {
        return;
    }
    const int worn = PlayerData::CurrentHandType();
    for (const engine::Ref<GearItem>& ref : items) {
        GearItem* item = ref.get();
        const Colourway* colourway = item ? table->Find(item->handType) : nullptr;
        if (!colourway) {
            continue;
        }
        const GearItem::State state = item->handType == worn ? GearItem::State::Worn
                                      : Owns(item->handType) ? GearItem::State::Owned
                                                             : GearItem::State::ForSale;
        item->Show(*colourway, state);
    }
}

GearItem* WardrobePanel::Item(int handType) const {
    for (const engine::Ref<GearItem>& ref : items) {
        if (GearItem* item = ref.get(); item && item->handType == handType) {
            return item;
        }
    }
    return nullptr;
}

WardrobePanel::Choice WardrobePanel::Choose(int handType) {
    GearColourways* table = colourways.get();
    const Colourway* colourway = table ? table->Find(handType) : nullptr;
    ::GameManager* gm = gameManager.get();
    EventManager* events = gm ? gm->EventManager.get() : nullptr;
    ::DiamondManager* diamonds = gm ? gm->DiamondManager.get() : nullptr;
    if (!colourway || !events || !diamonds) {
        return Choice::Unknown;
    }
    Choice choice = Choice::Worn;
    if (!Owns(handType)) {
        const int total = diamonds->DiamondAmount();
        if (colourway->price > total) {
            Refresh();
            if (GearItem* item = Item(handType)) {
                item->Show(*colourway, GearItem::State::Refused, colourway->price - total);
            }
            return Choice::Refused;
        }
        if (colourway->price > 0) {
            events->AddDiamond(-colourway->price, true, false);
            OnDiamondsSpent.Raise(colourway->price, diamonds->DiamondAmount(), colourway->name);
        }
        Own(handType);
        choice = Choice::Bought;
    }
    PlayerData::CurrentHandType(handType);
    OnGearChosen.Raise(handType);
    table->TintSurvivor();
    Refresh();
    return choice;
}
