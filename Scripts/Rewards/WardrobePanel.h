#pragma once
// The wardrobe, opened from the first screen: one button per colourway of the survivor's parka.
// A colourway is bought once, through the event hub's AddDiamond with the negative price (the
// counter counts down and the minus rises), and worn from then on as CurrentHandType; one owned
// is worn for nothing. A price above the total is refused with the shortfall on its button and
// nothing spent. What was bought is stored as a set of hand types ("OwnedHandTypes", one bit
// each; the first is always owned).

#include <string>
#include <vector>

#include "core/UIPanel.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class CustomButton;
class GameManager;
class GearColourways;
class GearItem;

class WardrobePanel : public UIPanel {
public:
    static constexpr const char* kTypeName = "WardrobePanel";
    static void Reflect(engine::TypeBuilder<WardrobePanel>& type);

    // The price, the stored total after it, and the colourway's name.
    static inline engine::StaticEvent<int, int, const std::string&> OnDiamondsSpent;
    static inline engine::StaticEvent<int> OnGearChosen;

    engine::Ref<::GameManager> gameManager;
    engine::Ref<GearColourways> colourways;
    std::vector<engine::Ref<GearItem>> items;
    engine::Ref<::CustomButton> CloseButton;

    static bool Owns(int handType);

    // The outcome of a press on a colourway's button.
    enum class Choice { Worn, Bought, Refused, Unknown };
    Choice Choose(int handType);

    void Start() override;
    void ShowPanel() override;
    void Refresh();

private:
    static void Own(int handType);
    GearItem* Item(int handType) const;
};
