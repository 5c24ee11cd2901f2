#include "Scripts/Behaviours/ConstructIgloSubGame.h"

#include <algorithm>
#include <string>

#include "Scripts/Behaviours/PlaceableIgleStoneBehaviour.h"
#include "core/InputController.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"
#include "engine/system/Log.h"

namespace {
constexpr float kFlightSeconds = 0.1f;
constexpr float kPlaceSeconds = 0.07f;  // between two blocks; the slot turns before its block lands
constexpr float kHandDelay = 2.0f;
constexpr int kLastHandAnimation = 2;

// Stable, so equal heights keep their list order; then the scene order follows the list.
template <class T>
void SortByHeight(std::vector<engine::Ref<T>>& list, bool ascending) {
    auto height = [](const engine::Ref<T>& r) { return r ? r->transform().position().y : 0.0f; };
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        return ascending ? height(a) < height(b) : height(a) > height(b);
    });
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (T* item = list[i].get()) {
            item->transform().SetSiblingIndex(static_cast<int>(i));
        }
    }
}
}  // namespace

void ConstructIgloSubGame::Reflect(engine::TypeBuilder<ConstructIgloSubGame>& type) {
    SubGame::ReflectBase(type);
    type.Field("_igloStoneRenderers", &ConstructIgloSubGame::_igloStoneRenderers)
        .Required()
        .Field("_igloStackRenderers", &ConstructIgloSubGame::_igloStackRenderers)
        .Required()
        .Field("_igloPlacedMaterial", &ConstructIgloSubGame::_igloPlacedMaterial)
        .Required()
        .Field("_isAnimationConstructing", &ConstructIgloSubGame::_isAnimationConstructing)
        .Field("_handAnimator", &ConstructIgloSubGame::_handAnimator)
        .Method("SortIgloStonesAscending", &ConstructIgloSubGame::SortIgloStonesAscending)
        .Method("SortIgloStonesDescending", &ConstructIgloSubGame::SortIgloStonesDescending)
        .Method("CacheIgloStoneRenderers", &ConstructIgloSubGame::CacheIgloStoneRenderers)
        .Method("ManualConstruct", &ConstructIgloSubGame::ManualConstruct);
}

void ConstructIgloSubGame::InitializeSubGame() {
    SubGame::InitializeSubGame();
    if (_isAnimationConstructing) {
        _isReadyToAnimate = true;
        InputController::OnPressPerformed.Subscribe(this, &ConstructIgloSubGame::RunAnimation);
        return;
    }
    InputController::OnPressPerformed.Subscribe(this, &ConstructIgloSubGame::StartToConstruct);
    InputController::OnPressCancelled.Subscribe(this, &ConstructIgloSubGame::StopConstruction);
}

void ConstructIgloSubGame::StartToConstruct() {
    // One sequence at a time: a second would send the same slot's block twice.
    StopConstructionRoutine();
    _isConstructing = true;
    _constructionRoutine = StartCoroutine(ConstructCo());
}

void ConstructIgloSubGame::StopConstructionRoutine() {
    if (_constructionRoutine) {
        StopCoroutine(_constructionRoutine);
        _constructionRoutine = {};
    }
}

void ConstructIgloSubGame::StopConstruction() {
    StopConstructionRoutine();
    _isConstructing = false;
}

bool ConstructIgloSubGame::CanFill(int slot) {
    const auto index = static_cast<std::size_t>(slot);
    if (slot >= 0 && index < _igloStoneRenderers.size() && index < _igloStackRenderers.size()) {
        return true;
    }
    if (!std::exchange(_warnedLists, true)) {
        engine::Log::Error("igloo construction '" + name() + "': no slot or block " +
                           std::to_string(slot) + " (" +
                           std::to_string(_igloStoneRenderers.size()) + " slots, " +
                           std::to_string(_igloStackRenderers.size()) + " blocks)");
    }
    return false;
}

void ConstructIgloSubGame::Send(int slot, float placeTime) {
    const auto index = static_cast<std::size_t>(slot);
    PlaceableIgleStoneBehaviour* block = _igloStackRenderers[index].get();
    engine::MeshRenderer* target = _igloStoneRenderers[index].get();
    if (block && target) {
        block->Place(target->transform(), placeTime);
    }
}

engine::Co ConstructIgloSubGame::ConstructCo() {
    while (_isConstructing && CanFill(_count)) {
        Send(_count, kFlightSeconds);
        co_await engine::WaitForSeconds{kPlaceSeconds};
        const int slot = _count;
        if (engine::MeshRenderer* target =
                _igloStoneRenderers[static_cast<std::size_t>(slot)].get()) {
            target->sharedMaterial(_igloPlacedMaterial);
        }
        ++_count;
        OnIgloStonePlaced.Raise(slot);
        if (_count == static_cast<int>(_igloStoneRenderers.size())) {
            _constructionRoutine = {};  // ends by itself, below
            FinalizeSubGame(true);
        }
    }
    _constructionRoutine = {};
}

void ConstructIgloSubGame::FinalizeSubGame(bool) {
    if (std::exchange(_isFinalized, true)) {
        return;
    }
    SubGame::FinalizeSubGame(true);
    StopConstructionRoutine();
    DeactivateInputs();
    _isConstructing = false;
}

void ConstructIgloSubGame::RunAnimation() {
    if (!_isReadyToAnimate || _currentAnimationValue > kLastHandAnimation) {
        return;
    }
    _isReadyToAnimate = false;
    InputController::OnPressPerformed.Unsubscribe(this, &ConstructIgloSubGame::RunAnimation);
    StartCoroutine(RunAnimationCo());
}

engine::Co ConstructIgloSubGame::RunAnimationCo() {
    co_await engine::WaitForSeconds{kHandDelay};
    if (engine::Animator* hand = _handAnimator.get()) {
        hand->SetTrigger(std::to_string(_currentAnimationValue));
    }
    _isReadyToAnimate = true;
    ++_currentAnimationValue;
}

void ConstructIgloSubGame::DeactivateInputs() {
    InputController::OnPressPerformed.Unsubscribe(this, &ConstructIgloSubGame::StartToConstruct);
    InputController::OnPressCancelled.Unsubscribe(this, &ConstructIgloSubGame::StopConstruction);
}

void ConstructIgloSubGame::OnDestroy() {
    InputController::OnPressPerformed.Unsubscribe(this, &ConstructIgloSubGame::RunAnimation);
    DeactivateInputs();
}

void ConstructIgloSubGame::SortIgloStonesAscending() {
    SortByHeight(_igloStoneRenderers, true);
}

void ConstructIgloSubGame::SortIgloStonesDescending() {
    SortByHeight(_igloStackRenderers, false);
}

void ConstructIgloSubGame::CacheIgloStoneRenderers() {
    for (const engine::Ref<PlaceableIgleStoneBehaviour>& block : _igloStackRenderers) {
        if (PlaceableIgleStoneBehaviour* b = block.get()) {
            b->SkinnedMeshRenderer =
                b->gameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
        }
    }
}

void ConstructIgloSubGame::ManualConstruct() {
    for (int i = 0; i < kFirstFreeSlot && CanFill(_count); ++i) {
        Send(_count, kFlightSeconds);
        if (engine::MeshRenderer* target =
                _igloStoneRenderers[static_cast<std::size_t>(_count)].get()) {
            target->sharedMaterial(_igloPlacedMaterial);
        }
        ++_count;
    }
}
