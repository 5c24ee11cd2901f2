#pragma once
// The fishing game's sounds, watched from its state: a chime each time the ring turns green,
// a splash when the hand goes in for the catch and the fish's flop as it is lifted out.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine
class HandFishingSurvivorGame;

class HandFishingSurvivorSounds : public engine::Component {
public:
    static constexpr const char* kTypeName = "HandFishingSurvivorSounds";
    static void Reflect(engine::TypeBuilder<HandFishingSurvivorSounds>& type);

    std::string greenClip = "Sounds/RingChime";
    std::string catchClip = "Sounds/CatchSplash";
    std::string flopClip = "Sounds/FishFlop";

    void Update() override;

private:
    engine::Ref<HandFishingSurvivorGame> _game;  // the mini-game on this object, looked up once
    bool _wasGreen = false;
    bool _wasCatching = false;
    bool _wasRaised = false;
};
