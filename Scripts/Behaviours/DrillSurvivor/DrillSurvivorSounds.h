#pragma once
// The drilling game's sounds, watched from its state: a whirr whose pitch step follows the
// drill's speed while it turns, the shatter when the sheet breaks and a splash when the drill
// comes through. The creak of the cracks comes from the crack clip's own events.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine
class DrillSurvivorGame;

class DrillSurvivorSounds : public engine::Component {
public:
    static constexpr const char* kTypeName = "DrillSurvivorSounds";
    static void Reflect(engine::TypeBuilder<DrillSurvivorSounds>& type);

    // Slowest first, each from its speed on (and silent below the first): the top step starts
    // where the speed leaves the good band, so a drill about to crack the ice sounds shrill.
    std::vector<std::string> whirrClips{"Sounds/DrillWhirr1", "Sounds/DrillWhirr2",
                                        "Sounds/DrillWhirr3", "Sounds/DrillWhirr4"};
    std::vector<float> whirrFromSpeeds{0.05f, 0.25f, 0.475f, 0.7f};
    float whirrSeconds = 0.5f;  // the length of one whirr clip: the next follows it
    std::string shatterClip = "Sounds/IceShatter";
    std::string breakthroughClip = "Sounds/BreakthroughSplash";

    // The whirr step for a speed (-1: silent).
    int WhirrStep(float turnSpeed) const;

    void Update() override;

private:
    engine::Ref<DrillSurvivorGame> _game;  // the mini-game on this object, looked up once
    float _whirrLeft = 0.0f;
    bool _isEnded = false;
};
