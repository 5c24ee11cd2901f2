#pragma once
// The first igloo stage: holding the finger runs the saw through a block of the snow field;
// once it is through, the cut block moves to its rest place and the stage reports success.
// There is no time limit and no way to fail.

#include "Scripts/Behaviours/SubGame.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class SawBehaviour;

class CutIgloStoneSubGame : public SubGame {
public:
    static void Reflect(engine::TypeBuilder<CutIgloStoneSubGame>& type);

    void InitializeSubGame() override;
    // Always reports success, whatever it is given.
    void FinalizeSubGame(bool isSuccess) override;

    void StartCutting();
    void StopCutting();
    void ShowCuttedStone();
    void DeactivateInputs();

    SawBehaviour* sawBehaviour() const;
    engine::Transform* cuttedStoneTransform() const { return _cuttedStoneTransform.get(); }

    void OnDestroy() override;

private:
    engine::Co ShowCuttedStoneCo();

    engine::Ref<SawBehaviour> _sawBehaviour;
    engine::Ref<engine::Transform> _cuttedStoneTransform;
    engine::Ref<engine::Transform> _cuttedStoneLastTransform;
};
