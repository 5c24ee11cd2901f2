#pragma once
// The diamond total, kept in the preference store ("DiamondAmount", 0 when absent). Awards and
// charges arrive through the event hub's AddDiamond and are played by the diamond panel.

#include "core/CustomBehaviour.h"
#include "engine/core/Ref.h"

class DiamondPanel;
class EventManager;

class DiamondManager : public CustomBehaviour {
public:
    static constexpr const char* kTypeName = "DiamondManager";
    static void Reflect(engine::TypeBuilder<DiamondManager>& type);

    engine::Ref<::DiamondPanel> diamondPanel;

    int DiamondAmount() const;
    void DiamondAmount(int value);

    using CustomBehaviour::Initialize;
    void Initialize(::GameManager* gameManager) override;
    void OnDestroy() override;

    void PlayAnimations(int value, bool withTextAnim, bool withIconAnim);
    void AddDiamond(int amount);
    void SetTotalAmount(int amount);
    // Shows a step of a count on the counter without storing it.
    void ShowCount(int amount);
    void ShowDiamondPanel();

private:
    engine::Ref<EventManager> _events;  // the hub subscribed to, for the unsubscribe
};
