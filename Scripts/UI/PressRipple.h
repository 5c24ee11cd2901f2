#pragma once
// A small ring spreading where the finger landed when a press in play does nothing: a mini-game
// is on, but none of its stages asks for a gesture (between stages, during an ending), or the
// press misses what the stage's gesture is done on. It shows the press was felt, only not wanted.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Image.h"

class PressRipple : public engine::Component {
public:
    static constexpr const char* kTypeName = "PressRipple";
    static void Reflect(engine::TypeBuilder<PressRipple>& type);

    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

    bool isRippling() const { return _time >= 0.0f; }

private:
    void Pressed();
    bool IsPressWanted() const;

    engine::Ref<engine::Image> _ring;
    float _seconds = 0.45f;

    float _time = -1.0f;  // below 0: no ripple
};
