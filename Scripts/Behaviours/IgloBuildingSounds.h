#pragma once
// The igloo game's sounds, watched from the stage that runs: saw strokes while the saw cuts,
// a scrub while a side is being smoothed and a thud for every block set in place.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine
class IgloBuildingSurvivorGame;

class IgloBuildingSounds : public engine::Component {
public:
    static constexpr const char* kTypeName = "IgloBuildingSounds";
    static void Reflect(engine::TypeBuilder<IgloBuildingSounds>& type);

    std::string sawClip = "Sounds/SawStroke";
    float sawSeconds = 0.45f;
    std::string scrubClip = "Sounds/Scrub";
    float scrubSeconds = 0.35f;
    std::string blockClip = "Sounds/BlockThud";

    void Update() override;

private:
    engine::Ref<IgloBuildingSurvivorGame> _game;  // the mini-game on this object, looked up once
    float _sawLeft = 0.0f;
    float _scrubLeft = 0.0f;
    float _roughness = -1.0f;  // the polished block's blend weights summed; -1 before the stage
    int _placed = 0;
};
