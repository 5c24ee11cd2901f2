#include "Scripts/Behaviours/PolishIgloStoneSubGame.h"

#include "Scripts/Behaviours/PolishIgloElement.h"
#include "Scripts/Behaviours/PolisherBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"

namespace {
constexpr float kEndDelay = 1.0f;
}  // namespace

void PolishIgloStoneSubGame::Reflect(engine::TypeBuilder<PolishIgloStoneSubGame>& type) {
    SubGame::ReflectBase(type);
    type.Field("_skinnedMeshRenderer", &PolishIgloStoneSubGame::_skinnedMeshRenderer)
        .Required()
        .Field("_polisherBehaviour", &PolishIgloStoneSubGame::_polisherBehaviour)
        .Required()
        .Field("_polishSpeed", &PolishIgloStoneSubGame::_polishSpeed)
        .Required();
}

PolisherBehaviour* PolishIgloStoneSubGame::polisherBehaviour() const {
    return _polisherBehaviour.get();
}

void PolishIgloStoneSubGame::InitializeSubGame() {
    OnPolishIgleStoneStarted.Raise();
    // The panel marks every side as rough; a side the block already has smooth is shown done.
    if (const engine::SkinnedMeshRenderer* stone = _skinnedMeshRenderer.get()) {
        for (PolishIgloElement* element : world().FindObjectsOfType<PolishIgloElement>()) {
            if (stone->GetBlendShapeWeight(static_cast<int>(element->igloStoneSides())) <= 0.0f) {
                element->ToggleElement(false);
            }
        }
    }
    PolishIgloElement::OnIgloStoneElementClicked.Subscribe(
        this, &PolishIgloStoneSubGame::IgloStoneElementClicked);
}

void PolishIgloStoneSubGame::IgloStoneElementClicked(PolishIgloElement& polishIgloElement,
                                                     IgloStoneSides igloStoneSides) {
    const int side = static_cast<int>(igloStoneSides);
    if (side < static_cast<int>(IgloStoneSides::Top) ||
        side > static_cast<int>(IgloStoneSides::Left)) {
        return;
    }
    // Smoothing first: the first frame of a hold removes nothing, the tool is not there yet.
    PolishIgloStone(polishIgloElement, side);
    if (PolisherBehaviour* polisher = _polisherBehaviour.get()) {
        polisher->Polish(side);
    }
}

void PolishIgloStoneSubGame::PolishIgloStone(PolishIgloElement& polishIgloElement,
                                             int igloBlendShapeValue) {
    const PolisherBehaviour* polisher = _polisherBehaviour.get();
    engine::SkinnedMeshRenderer* stone = _skinnedMeshRenderer.get();
    if (!polisher || !polisher->IsPolishing() || !stone) {
        return;
    }
    const float weight =
        stone->GetBlendShapeWeight(igloBlendShapeValue) - _polishSpeed * engine::Time::deltaTime();
    if (weight > 0.0f) {
        stone->SetBlendShapeWeight(igloBlendShapeValue, weight);
        return;
    }
    stone->SetBlendShapeWeight(igloBlendShapeValue, 0.0f);
    polishIgloElement.ToggleElement(false);
    if (++_counter == kSidesToPolish) {
        StartCoroutine(EndPolishingStone());
    }
}

engine::Co PolishIgloStoneSubGame::EndPolishingStone() {
    DeactivateInputs();
    co_await engine::WaitForSeconds{kEndDelay};
    OnPolishIgleStoneEnded.Raise();
    FinalizeSubGame(true);
}

void PolishIgloStoneSubGame::FinalizeSubGame(bool) {
    SubGame::FinalizeSubGame(true);
}

void PolishIgloStoneSubGame::DeactivateInputs() {
    PolishIgloElement::OnIgloStoneElementClicked.Unsubscribe(
        this, &PolishIgloStoneSubGame::IgloStoneElementClicked);
}

void PolishIgloStoneSubGame::OnDestroy() {
    DeactivateInputs();
}
