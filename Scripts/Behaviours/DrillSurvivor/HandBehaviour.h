#pragma once
// A hand that stays on a grip point of the drill. Only the position follows, so the hand does
// not spin with the drill.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

class HandBehaviour : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<HandBehaviour>& type);

    // After tweens and physics have moved the drill this frame, so the hand never lags.
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> _desiredTransform;
};
