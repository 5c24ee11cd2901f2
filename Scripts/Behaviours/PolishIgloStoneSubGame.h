#pragma once
// The polishing stage of the igloo mini-game. The cut block has four sides, one blend shape
// each (weight 0 is smooth); a side the block starts smooth shows done from the start. While the
// player holds a side's button on the in-game panel, the tool goes to that side and scrubs, and
// the side smooths at _polishSpeed a second. Three smooth sides, whichever three, end the stage
// in success a second later.

#include "Scripts/Behaviours/IgloStoneSides.h"
#include "Scripts/Behaviours/SubGame.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

class PolishIgloElement;
class PolisherBehaviour;

class PolishIgloStoneSubGame : public SubGame {
public:
    static void Reflect(engine::TypeBuilder<PolishIgloStoneSubGame>& type);

    static inline engine::StaticEvent<> OnPolishIgleStoneStarted;
    // A second after the third side is smooth.
    static inline engine::StaticEvent<> OnPolishIgleStoneEnded;

    static constexpr int kSidesToPolish = 3;

    void InitializeSubGame() override;
    // Always reports success, whatever it is given.
    void FinalizeSubGame(bool isSuccess) override;

    void IgloStoneElementClicked(PolishIgloElement& polishIgloElement,
                                 IgloStoneSides igloStoneSides);
    void PolishIgloStone(PolishIgloElement& polishIgloElement, int igloBlendShapeValue);
    void DeactivateInputs();

    int counter() const { return _counter; }
    float polishSpeed() const { return _polishSpeed; }
    engine::SkinnedMeshRenderer* skinnedMeshRenderer() const { return _skinnedMeshRenderer.get(); }
    PolisherBehaviour* polisherBehaviour() const;

    void OnDestroy() override;

private:
    engine::Co EndPolishingStone();

    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    engine::Ref<PolisherBehaviour> _polisherBehaviour;
    float _polishSpeed = 0.0f;
    int _counter = 0;
};
