#pragma once
// Writes the game's notable events to the trace: the event hub's, the input controller's and
// the mini-games' static ones. Added to the game scene once it has loaded, so its handlers are
// the last of each list and it changes nothing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class GameTrace : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    // Adds one to the active scene when it holds the game's event hub.
    static void AttachTo(engine::World& world);

private:
    std::vector<engine::EventToken> staticTokens_;
};
