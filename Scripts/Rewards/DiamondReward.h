#pragma once
// The diamonds a win earns, given when the win content comes on screen (this component sits on
// it), through the event hub, so the counter counts up and the icons fly. The amount grows by
// round: every five levels make a round. A level template with a LevelReward sets its own.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}
class GameManager;

class DiamondReward : public engine::Component {
public:
    static constexpr const char* kTypeName = "DiamondReward";
    static void Reflect(engine::TypeBuilder<DiamondReward>& type);

    // The amount and the stored total once it is added.
    static inline engine::StaticEvent<int, int> OnDiamondsAwarded;

    engine::Ref<::GameManager> gameManager;
    int baseAmount = 10;  // a win of the first round
    int perRound = 5;     // added for each round after the first
    int levelsPerRound = 5;

    int Round(int level) const;
    // The round's amount for that level.
    int AmountFor(int level) const;
    // What the last win gave; 0 before one.
    int lastAward() const { return _lastAward; }

    void OnEnable() override;

private:
    int _lastAward = 0;
};
