#pragma once
// The last igloo stage. The igloo is a list of block slots in filling order, bottom first, and
// a stack of loose blocks (block i fills slot i). While the press is held a block leaves the
// stack every 0.07 s for the next slot, which takes the placed look; a release pauses and the
// next press resumes at the same slot. The last slot ends the stage in success.
// In the animated mode the first press plays the hand animation instead.

#include <memory>
#include <vector>

#include "Scripts/Behaviours/SubGame.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/motion/Animator.h"

class PlaceableIgleStoneBehaviour;

class ConstructIgloSubGame : public SubGame {
public:
    static void Reflect(engine::TypeBuilder<ConstructIgloSubGame>& type);

    // The slots below this one stand already; the stage fills the rest.
    static constexpr int kFirstFreeSlot = 35;

    // A slot has taken the placed look and counts (its number).
    engine::Event<int> OnIgloStonePlaced;

    void InitializeSubGame() override;
    // Always reports success, whatever it is given.
    void FinalizeSubGame(bool isSuccess) override;

    void StartToConstruct();
    void StopConstruction();
    void RunAnimation();
    void DeactivateInputs();

    // Authoring: order the slots bottom first and the stack top first, cache the stack's
    // renderers, and stand the first slots up from the stack.
    void SortIgloStonesAscending();
    void SortIgloStonesDescending();
    void CacheIgloStoneRenderers();
    void ManualConstruct();

    int count() const { return _count; }
    bool isConstructing() const { return _isConstructing; }
    bool isReadyToAnimate() const { return _isReadyToAnimate; }
    int currentAnimationValue() const { return _currentAnimationValue; }
    const std::vector<engine::Ref<engine::MeshRenderer>>& igloStoneRenderers() const {
        return _igloStoneRenderers;
    }
    const std::vector<engine::Ref<PlaceableIgleStoneBehaviour>>& igloStackRenderers() const {
        return _igloStackRenderers;
    }
    const std::shared_ptr<const engine::Material>& igloPlacedMaterial() const {
        return _igloPlacedMaterial;
    }

    void OnDestroy() override;

private:
    engine::Co ConstructCo();
    engine::Co RunAnimationCo();
    void StopConstructionRoutine();
    // False, with the problem logged once, when the lists cannot take slot `slot`.
    bool CanFill(int slot);
    void Send(int slot, float placeTime);

    std::vector<engine::Ref<engine::MeshRenderer>> _igloStoneRenderers;
    std::vector<engine::Ref<PlaceableIgleStoneBehaviour>> _igloStackRenderers;
    std::shared_ptr<const engine::Material> _igloPlacedMaterial;
    bool _isAnimationConstructing = false;
    engine::Ref<engine::Animator> _handAnimator;
    bool _isReadyToAnimate = false;
    int _currentAnimationValue = 0;
    bool _isConstructing = false;
    int _count = kFirstFreeSlot;
    engine::CoHandle _constructionRoutine;
    bool _isFinalized = false;
    bool _warnedLists = false;
};
