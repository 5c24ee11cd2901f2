#pragma once
// The diamond counter text: shows the total whenever it changes ("#,#": 12,300; 0 is empty).

#include <string>

#include "core/CustomBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class EventManager;

class AmountDisplay : public CustomBehaviour {
public:
    static constexpr const char* kTypeName = "AmountDisplay";
    static void Reflect(engine::TypeBuilder<AmountDisplay>& type);

    engine::Ref<engine::Text> textComp;

    using CustomBehaviour::Initialize;
    void Initialize(::GameManager* gameManager) override;
    void OnDestroy() override;
    void ShowAmount(int amount);

    // Digits grouped by three with commas, a minus sign when negative, "" for 0.
    static std::string Format(int amount);

private:
    engine::Ref<EventManager> _events;  // the hub subscribed to, for the unsubscribe
};
