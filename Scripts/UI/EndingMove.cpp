#include "Scripts/UI/EndingMove.h"

#include <algorithm>

#include "Scripts/Behaviours/SurvivorGame.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/motion/Ease.h"

void EndingMove::Reflect(engine::TypeBuilder<EndingMove>& type) {
    type.Field("_offset", &EndingMove::_offset).Field("_seconds", &EndingMove::_seconds);
}

void EndingMove::Start() {
    SurvivorGame::OnGameFinalized.Subscribe(this, &EndingMove::PlayOver);
}

void EndingMove::OnDestroy() {
    SurvivorGame::OnGameFinalized.Unsubscribe(this, &EndingMove::PlayOver);
}

void EndingMove::PlayOver() {
    if (_time < 0.0f) {
        _from = transform().position();
        _time = 0.0f;
    }
}

void EndingMove::LateUpdate() {
    if (_time < 0.0f || _time >= _seconds) {
        return;
    }
    _time = std::min(_seconds, _time + engine::Time::deltaTime());
    const float k = engine::ApplyEase(engine::Ease::InOutSine, _time / std::max(_seconds, 1e-3f));
    transform().position(_from + _offset * k);
}
