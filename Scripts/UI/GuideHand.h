#pragma once
// The hand that draws the gesture prompt last shown: it follows the prompt's point on screen
// and acts the gesture out (a press held, a quick tap, a stroke to the drag's end), with a ring
// that spreads where the finger lands. One hand for every mini-game; hidden while no prompt is.
// Near an edge of the screen its label slides along so that it shows whole.

#include "Scripts/UI/GuidePrompt.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GuideHand : public engine::Component {
public:
    static constexpr const char* kTypeName = "GuideHand";
    static void Reflect(engine::TypeBuilder<GuideHand>& type);

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    const GuidePrompt* prompt() const { return _prompt.get(); }

private:
    void PromptShown(GuidePrompt& prompt);
    void PromptHidden(const GuidePrompt& prompt);
    void Place(const GuidePrompt& prompt);
    void KeepLabelOnScreen(glm::vec2 screen);
    engine::GameObject* LabelBox() const;

    engine::Ref<engine::GameObject> _hand;  // moved and switched as a whole
    engine::Ref<engine::GameObject> _finger;
    engine::Ref<engine::Image> _ring;
    engine::Ref<engine::Text> _label;
    float _period = 1.2f;  // seconds of one gesture

    engine::Ref<GuidePrompt> _prompt;
    float _time = 0.0f;
    float _labelX = 0.0f;  // the label's place beside the hand, as the scene has it
};
