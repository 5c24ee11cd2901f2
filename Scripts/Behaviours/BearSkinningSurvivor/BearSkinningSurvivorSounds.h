#pragma once
// The bear game's sounds, watched from its stages: a growl when the bear stops under the cage,
// the cage's rattle and crash when it falls of its own, a roar when the bear charges, the
// swipe of its claws and the knife while it cuts. A good drop's rattle and crash come from the
// drop clip's own events.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine
class BearSkinningSurvivorGame;

class BearSkinningSurvivorSounds : public engine::Component {
public:
    static constexpr const char* kTypeName = "BearSkinningSurvivorSounds";
    static void Reflect(engine::TypeBuilder<BearSkinningSurvivorSounds>& type);

    std::string growlClip = "Sounds/BearGrowl";
    std::string roarClip = "Sounds/BearRoar";
    std::string clawClip = "Sounds/ClawSwipe";
    std::string rattleClip = "Sounds/CageRattle";
    std::string dropClip = "Sounds/CageDrop";
    std::string knifeClip = "Sounds/KnifeCut";
    float knifeSeconds = 0.3f;

    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Ref<BearSkinningSurvivorGame> _game;  // the mini-game on this object, looked up once
    void BearAttacked();

    bool _wasWaiting = false;
    bool _wasAttacking = false;
    bool _wasCageDown = false;
    float _knifeLeft = 0.0f;
    float _knifeDistance = 0.0f;
};
