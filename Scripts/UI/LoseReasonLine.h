#pragma once
// The lose content's line: what went wrong in the mini-game just lost, as that mini-game told
// it, or the scene's own line when it told nothing. It sits on an object that is always active,
// (the canvas), since the panels are hidden when the reason comes.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Text.h"

class SubGame;

class LoseReasonLine : public engine::Component {
public:
    static constexpr const char* kTypeName = "LoseReasonLine";
    static void Reflect(engine::TypeBuilder<LoseReasonLine>& type);

    void Awake() override;
    void OnDestroy() override;

private:
    void Say(const std::string& reason);
    void PlayEnded() { Say({}); }
    void StageStarted(const SubGame&) { Say({}); }

    engine::Ref<engine::Text> _text;
    std::string _fallback;  // the scene's line, read when the object wakes
};
