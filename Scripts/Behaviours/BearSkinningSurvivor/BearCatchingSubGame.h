#pragma once
// The catching stage: one press once the bear is interactable. Pressed while the bear waits
// under the cage, the cage drops onto it and the stage succeeds at once; pressed at any other
// time, the cage falls on its own and the stage fails at its first contact, after starting the
// bear's charge if it fell on the bear.

#include <string>

#include "Scripts/Behaviours/SubGame.h"
#include "engine/core/Ref.h"

class BearBehaviour;
class CageBehaviour;

class BearCatchingSubGame : public SubGame {
public:
    static void Reflect(engine::TypeBuilder<BearCatchingSubGame>& type);

    void InitializeSubGame() override;
    void FinalizeSubGame(bool isSuccess) override;

    void BearAvailabilityChanged(bool isAvailable);
    void ActivateInputs();
    void ReleaseTheCage();
    void CageCollidedGround(const std::string& tag);

    bool isBearAvailableForCatch() const { return _isBearAvailableForCatch; }
    BearBehaviour* bearBehaviour() const;
    CageBehaviour* cageBehaviour() const;

    void OnDestroy() override;

private:
    engine::Ref<BearBehaviour> _bearBehaviour;
    engine::Ref<CageBehaviour> _cageBehaviour;
    std::string _loseText;     // the cage on the ground, told on the lose panel
    std::string _chargedText;  // the cage on a bear that was leaving
    bool _isBearAvailableForCatch = false;
};
