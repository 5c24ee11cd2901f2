#pragma once
// The overlay of mini-game progress indicators: the drill's speed slider, the polishing side
// buttons, the bear's claws and the bear skin indicators. Each part is driven by a static event
// of a mini-game class, so the panel works whichever mini-game the level has made. It also shows
// the level number and its mini-game's hint while a level waits for its first press, or, for a
// level started at once, until its first press or a few seconds into play.

#include <string>
#include <string_view>
#include <vector>

#include "core/InGamePanelBase.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class DrillSurvivorGamePanelData;
class EventManager;
class PolishIgloElement;

class InGamePanel : public InGamePanelBase {
public:
    static constexpr const char* kTypeName = "InGamePanel";
    static void Reflect(engine::TypeBuilder<InGamePanel>& type);

    // The parts, by the names they are shown and hidden under.
    static constexpr std::string_view kDrillSlider = "DrillSlider";
    static constexpr std::string_view kPolishing = "Polishing";
    static constexpr std::string_view kSkinIndicators = "SkinIndicators";
    static constexpr std::string_view kClaws = "Claws";
    // A part going from hidden to shown and back; repeated reports of the same state are quiet.
    static inline engine::StaticEvent<std::string_view> OnPartShown;
    static inline engine::StaticEvent<std::string_view> OnPartHidden;
    static inline engine::StaticEvent<int, const std::string&> OnHintShown;
    static inline engine::StaticEvent<> OnHintHidden;

    using InGamePanelBase::Initialize;
    void Initialize(::UIManager* uiManager) override;
    void OnDestroy() override;

    void DeactivateSurvivorGamePanels() override;
    void DrillSurvivorGamePanelDataSent(const DrillSurvivorGamePanelData& data);
    void DrillSurvivorGamePanelNeedToClose();
    void PolishIgloStoneStarted();
    void PolishIgloStoneEnded();
    void BladeCutPath(int pathNumber);
    void SkinningStarted();
    void BearClaws();

    void ShowLevelHint(int levelNumber, const std::string& hintText, bool waitsForPress) override;
    void ShowRound(int round, const std::string& name, int place, int count) override;
    void HideLevelHint();

    float bearSkinIndicatorEraseValue() const { return _bearSkinIndicatorEraseValue; }
    bool isHintShown() const { return _isHintShown; }

private:
    void LevelFinished(bool) { HideLevelHint(); }
    void PressPerformed();
    void ShowPart(engine::GameObject* part, std::string_view name, bool shown);
    engine::Co HideLevelHintCo();
    void SubscribeHandlers(bool subscribe);

    engine::Ref<engine::Image> _drillSliderImage;
    engine::Ref<engine::GameObject> _bearSkinPanel;
    std::vector<engine::Ref<engine::Image>> _bearSkinIndicators;
    engine::Ref<engine::RectTransform> _sliderTopLimit;
    engine::Ref<engine::RectTransform> _sliderBotLimit;
    engine::Ref<engine::Image> _indicatorImage;
    engine::Ref<engine::Image> _dangerImage;
    engine::Ref<engine::GameObject> _polishIgloPanel;
    std::vector<engine::Ref<PolishIgloElement>> _polishIgloElements;
    engine::Ref<engine::GameObject> _bearClawPanel;
    float _bearSkinIndicatorEraseValue = 0.0f;

    engine::Ref<engine::GameObject> _levelHintPanel;
    engine::Ref<engine::Text> _levelLabel;
    engine::Ref<engine::Text> _hintLabel;
    engine::Ref<engine::GameObject> _tapToStartLabel;
    engine::Ref<engine::Text> _roundLabel;
    float _hintShowTime = 3.0f;  // seconds into play at most
    bool _isHintShown = false;
    bool _isHintWaiting = false;  // for the press that starts its level
    int _hintLevel = 0;
    std::string _hintShownText;
    engine::CoHandle _hintHide;
    engine::Ref<EventManager> _events;  // the hub subscribed to, for the unsubscribes
    bool _isSubscribed = false;
    bool _warnedPath = false;
};
