#include "Scripts/UI/EndingCameraMove.h"

#include <algorithm>

#include "Scripts/Behaviours/SurvivorGame.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/motion/Ease.h"

void EndingCameraMove::Reflect(engine::TypeBuilder<EndingCameraMove>& type) {
    type.Field("_offset", &EndingCameraMove::_offset)
        .Field("_seconds", &EndingCameraMove::_seconds);
}

void EndingCameraMove::Start() {
    SurvivorGame::OnGameFinalized.Subscribe(this, &EndingCameraMove::PlayOver);
}

void EndingCameraMove::OnDestroy() {
    SurvivorGame::OnGameFinalized.Unsubscribe(this, &EndingCameraMove::PlayOver);
}

void EndingCameraMove::PlayOver() {
    if (_time < 0.0f) {
        _from = transform().position();
        _time = 0.0f;
    }
}

void EndingCameraMove::LateUpdate() {
    if (_time < 0.0f || _time >= _seconds) {
        return;
    }
    _time = std::min(_seconds, _time + engine::Time::deltaTime());
    const float k = engine::ApplyEase(engine::Ease::InOutSine, _time / std::max(_seconds, 1e-3f));
    transform().position(_from + _offset * k);
}
