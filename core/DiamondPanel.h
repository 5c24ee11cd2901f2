#pragma once
// Plays a change of the diamond total: a counting number, five flying icons, a rising minus.

#include <glm/vec3.hpp>

#include "core/UIPanel.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AmountDisplay;
class DiamondManager;

class DiamondPanel : public UIPanel {
public:
    static constexpr const char* kTypeName = "DiamondPanel";
    static void Reflect(engine::TypeBuilder<DiamondPanel>& type);

    static constexpr float kCountSeconds = 1.25f;
    static constexpr int kFlyingIcons = 5;

    engine::Ref<::AmountDisplay> amountDisplay;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> negDisplay;
    glm::vec3 negDisplayIniPos{0.0f};

    using UIPanel::Initialize;
    void Initialize(::UIManager* uiManager) override;

    void PlayAnimation(int _amount, bool withTextAnim, bool withIconAnim);
    void PlayIconAnimation();
    void PlayNegAnimation(int _amount);

private:
    ::DiamondManager* Diamonds() const;
    engine::Co PlayIconAnimationIe();
    void LaunchIcon();
};
