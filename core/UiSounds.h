#pragma once
// The interface's sounds that no click list reaches: chosen panels swishing in and out, the
// win or loss sting when a level ends, and a tick as the diamond total changes.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EventManager;
class UIPanel;

namespace engine {
template <class T>
class TypeBuilder;
}

class UiSounds : public engine::Component {
public:
    static constexpr const char* kTypeName = "UiSounds";
    static void Reflect(engine::TypeBuilder<UiSounds>& type);

    engine::Ref<::EventManager> EventManager;
    std::vector<std::string> panels;  // object names of the panels that swish
    std::string panelInClip = "Sounds/PanelIn";
    std::string panelOutClip = "Sounds/PanelOut";
    std::string winSting = "Sounds/WinSting";
    std::string loseSting = "Sounds/LoseSting";
    std::string diamondClip = "Sounds/DiamondCount";
    float diamondSeconds = 0.08f;  // ticks of a fast count-up are spaced at least this far

    void Start() override;
    void OnDestroy() override;

private:
    void PanelShown(const UIPanel& panel);
    void PanelHidden(const UIPanel& panel);
    void LevelFinished(bool isSuccess);
    void DiamondAmountChanged(int amount);
    bool Swishes(const UIPanel& panel) const;

    double _lastDiamondTick = -1.0;
};
