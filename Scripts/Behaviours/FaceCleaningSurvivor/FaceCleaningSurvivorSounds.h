#pragma once
// The face game's sounds, watched from its state: the lighter's click and flame when it first
// lights, and for melted ice a sizzle (at most one at a time) and a drip for every piece.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine
class FaceCleaningSurvivorGame;

class FaceCleaningSurvivorSounds : public engine::Component {
public:
    static constexpr const char* kTypeName = "FaceCleaningSurvivorSounds";
    static void Reflect(engine::TypeBuilder<FaceCleaningSurvivorSounds>& type);

    std::string lighterClip = "Sounds/LighterClick";
    std::string flameClip = "Sounds/Flame";
    std::string sizzleClip = "Sounds/IceSizzle";
    std::string dripClip = "Sounds/Drip";
    float sizzleSeconds = 0.9f;  // the sizzle clip's length: a new one waits for it

    void Update() override;

private:
    engine::Ref<FaceCleaningSurvivorGame> _game;  // the mini-game on this object, looked up once
    bool _wasLit = false;
    int _iceCount = -1;
    float _sizzleLeft = 0.0f;
};
