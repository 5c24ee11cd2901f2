#pragma once
// Writes the game's notable events to the trace: the event hub's, the level manager's, the audio
// manager's, the input controller's, the game areas', every stage's start and end, and, through
// MiniGameTraces, each mini-game's (the panels' are PanelTrace's, made with the world). Added to
// the game scene once it has loaded, so its handlers are the last of each list and it changes
// nothing; where a line must come before a game's reaction, the subscription is made before the
// game's own (see the area's instantiation handler).

#include <optional>
#include <vector>

#include "app/trace/MiniGameTraces.h"
#include "app/trace/RewardsTrace.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class GameArea;

class GameTrace : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    // Adds one to the active scene when it holds the game's event hub.
    static void AttachTo(engine::World& world);

private:
    void SurvivorGameInstantiated(const GameArea& area, engine::GameObject& survivorGame);

    std::vector<engine::EventToken> staticTokens_;
    std::optional<MiniGameTraces> miniGames_;
    std::optional<RewardsTrace> rewards_;
};
