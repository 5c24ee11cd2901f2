#pragma once
// A gesture prompt that a mini-game's template places beside the thing the gesture works on.
// It asks to be shown when its stage starts (or, without a stage, when its object starts) and
// again after a few idle seconds, and steps aside at the first press or drag that is the right
// one: near its target when it names a radius, on a button when it asks for one, while its cue
// says so when it names one. A wrong press brings it back at once. The hand on the in-game panel
// draws it.

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"

class SubGame;

class GuidePrompt : public engine::Component {
public:
    static constexpr const char* kTypeName = "GuidePrompt";
    static void Reflect(engine::TypeBuilder<GuidePrompt>& type);

    enum class Gesture { Hold, Tap, Drag };

    static inline engine::StaticEvent<GuidePrompt&> OnGuideShown;
    static inline engine::StaticEvent<GuidePrompt&> OnGuideHidden;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    const std::string& panelName() const { return _panelName; }
    const std::string& text() const { return _text; }
    Gesture gesture() const { return _gesture; }
    bool isShown() const { return _isShown; }
    bool isArmed() const { return _isArmed; }  // its stage is on and asks for the gesture
    // The finger is down off what the gesture is done on: a press that does nothing.
    bool MissesTarget() const { return _isArmed && _onButton && !IsOnButton(); }
    // Where the hand points, in screen pixels (origin bottom left); the drag's end for a drag.
    glm::vec2 ScreenPoint(glm::vec2 screen) const;
    glm::vec2 DragEndPoint(glm::vec2 screen) const;

private:
    void Arm(bool armed);
    void Show(bool shown);
    void Pressed();
    bool IsRightPress() const;
    bool IsOnButton() const;
    void Released() { _isHeld = false, _idle = 0.0f; }
    void Dragged(glm::vec2) {
        if (!_isHeld) {
            Pressed();  // judged where a gesture begins, not along it
        }
    }
    void StageStarted(const SubGame& stage);
    void StageEnded(const SubGame& stage, bool);
    void PlayOver() { Arm(false); }
    void Subscribe(bool subscribe);
    glm::vec2 Project(const engine::GameObject* target, glm::vec2 screen) const;

    std::string _panelName;
    std::string _text;
    Gesture _gesture = Gesture::Hold;
    engine::Ref<engine::GameObject> _target;
    engine::Ref<engine::GameObject> _dragTo;
    engine::Ref<SubGame> _stage;
    engine::Ref<engine::Component> _cue;  // a GestureCue
    float _pressRadius = 0.0f;            // 0: a press anywhere; else pixels as _screenOffset
    bool _onButton = false;               // done on a button of the panel that passes to play
    glm::vec2 _screenOffset{0.0f};        // pixels of a 1080 x 1920 screen, scaled with its height
    glm::vec2 _viewPoint{0.5f, 0.4f};     // where to point without a target, 0..1 of the screen
    float _firstDelay = 0.0f;
    float _idleSeconds = 3.0f;

    bool _isArmed = false;
    bool _isShown = false;
    bool _wasShown = false;
    bool _isHeld = false;
    bool _isSubscribed = false;
    float _idle = 0.0f;
};
