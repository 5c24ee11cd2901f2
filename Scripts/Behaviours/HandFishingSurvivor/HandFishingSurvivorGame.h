#pragma once
// Hand fishing: the ring over the spot is green while the fish to catch passes its window of the
// loop. A press on green that is held for the countdown catches it; a press on red, or a
// release before the countdown is over, scares every fish away.

#include <string>
#include <vector>

#include "Scripts/Behaviours/SurvivorGame.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class FishBehaviour;
class FishingCircleBehaviour;
class FishingHandBehaviour;

class HandFishingSurvivorGame : public SurvivorGame {
public:
    static void Reflect(engine::TypeBuilder<HandFishingSurvivorGame>& type);

    // The window of the fish to catch's loop in which a press catches it, both ends included.
    static constexpr float kGreenFrom = 1.8f;
    static constexpr float kGreenTo = 3.6f;
    static bool IsInGreenWindow(float distance);

    void Initialize(CharacterTemplate characterBehaviour) override;
    void FinalizeGame() override;

    void IncreaseAnimationProcessValue();
    void DecreaseAnimationProcessValue();
    void UnsubscribeFromInputs();

    float animationProcessValue() const { return _animationProcessValue; }
    float successProcessCooldown() const { return _successProcessCooldown; }
    bool isPressing() const { return _isPressing; }
    bool isSuccessProcessStarted() const { return _isSuccessProcessStarted; }
    bool isEnded() const { return _isEnded; }
    FishingHandBehaviour* fishingHandBehaviour() const;
    FishingCircleBehaviour* fishingCircleBehaviour() const;
    FishBehaviour* fishToCatch() const;
    const std::vector<engine::Ref<FishBehaviour>>& fishBehaviours() const {
        return _fishBehaviours;
    }

    void Update() override;
    void OnDestroy() override;

private:
    void EndInSuccess();
    void EndInFailure();
    void FleeAll();

    engine::Ref<FishingHandBehaviour> _fishingHandBehaviour;
    std::vector<engine::Ref<FishBehaviour>> _fishBehaviours;
    engine::Ref<FishingCircleBehaviour> _fishingCircleBehaviour;
    engine::Ref<FishBehaviour> _fishToCatch;
    engine::Ref<engine::Transform> _fishingAreaTransform;
    std::string _tooEarlyText;  // a press off the green, told on the lose panel
    std::string _letGoText;     // a release before the catch
    float _successProcessCooldown = 1.5f;
    float _animationProcessValue = 0.0f;
    bool _isPressing = false;
    bool _isSuccessProcessStarted = false;
    bool _isEnded = false;  // caught or failed
};
