#include "Scripts/UI/LoseReasonLine.h"

#include "Scripts/Behaviours/SubGame.h"
#include "Scripts/Behaviours/SurvivorGame.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"

void LoseReasonLine::Reflect(engine::TypeBuilder<LoseReasonLine>& type) {
    type.Field("_text", &LoseReasonLine::_text).Required();
}

void LoseReasonLine::Awake() {
    if (const engine::Text* text = _text.get()) {
        _fallback = text->text;
    }
    SurvivorGame::OnLoseReason.Subscribe(this, &LoseReasonLine::Say);
    // A reason belongs to the play it ended: the next play starts without one.
    SurvivorGame::OnGameFinalized.Subscribe(this, &LoseReasonLine::PlayEnded);
    SubGame::OnAnySubGameStarted.Subscribe(this, &LoseReasonLine::StageStarted);
}

void LoseReasonLine::Say(const std::string& reason) {
    if (engine::Text* text = _text.get()) {
        text->text = reason.empty() ? _fallback : reason;
    }
}

void LoseReasonLine::OnDestroy() {
    SurvivorGame::OnLoseReason.Unsubscribe(this, &LoseReasonLine::Say);
    SurvivorGame::OnGameFinalized.Unsubscribe(this, &LoseReasonLine::PlayEnded);
    SubGame::OnAnySubGameStarted.Unsubscribe(this, &LoseReasonLine::StageStarted);
}
