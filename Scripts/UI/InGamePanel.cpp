#include "Scripts/UI/InGamePanel.h"

#include <cmath>

#include "Scripts/Behaviours/BearSkinningSurvivor/BearBehaviour.h"
#include "Scripts/Behaviours/BearSkinningSurvivor/SkinningSubGame.h"
#include "Scripts/Behaviours/DrillSurvivor/DrillSurvivorGame.h"
#include "Scripts/Behaviours/PolishIgloElement.h"
#include "Scripts/Behaviours/PolishIgloStoneSubGame.h"
#include "Scripts/Behaviours/SurvivorGame.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/InputController.h"
#include "engine/core/Coroutines.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/system/Log.h"
#include "engine/ui/UiExits.h"

namespace {
constexpr float kDangerSpeed = 0.8f;  // above the drill's band (0.7): the warning comes late
constexpr float kFirstPathErase = 0.8f;
constexpr float kOtherPathErase = 0.85f;
constexpr float kThrob = 0.18f;
constexpr float kThrobPerSecond = 7.0f;

engine::GameObject* ObjectOf(const engine::Component* component) {
    return component ? &component->gameObject() : nullptr;
}
}  // namespace

void InGamePanel::Reflect(engine::TypeBuilder<InGamePanel>& type) {
    type.Field("_drillSliderImage", &InGamePanel::_drillSliderImage)
        .Required()
        .Field("_bearSkinPanel", &InGamePanel::_bearSkinPanel)
        .Required()
        .Field("_bearSkinIndicators", &InGamePanel::_bearSkinIndicators)
        .Required()
        .Field("_sliderTopLimit", &InGamePanel::_sliderTopLimit)
        .Required()
        .Field("_sliderBotLimit", &InGamePanel::_sliderBotLimit)
        .Required()
        .Field("_indicatorImage", &InGamePanel::_indicatorImage)
        .Required()
        .Field("_dangerImage", &InGamePanel::_dangerImage)
        .Required()
        .Field("_polishIgloPanel", &InGamePanel::_polishIgloPanel)
        .Required()
        .Field("_polishIgloElements", &InGamePanel::_polishIgloElements)
        .Required()
        .Field("_bearClawPanel", &InGamePanel::_bearClawPanel)
        .Required()
        .Field("_levelHintPanel", &InGamePanel::_levelHintPanel)
        .Required()
        .Field("_levelLabel", &InGamePanel::_levelLabel)
        .Required()
        .Field("_hintLabel", &InGamePanel::_hintLabel)
        .Required()
        .Field("_tapToStartLabel", &InGamePanel::_tapToStartLabel)
        .Required()
        .Field("_roundLabel", &InGamePanel::_roundLabel)
        .Field("_hintShowTime", &InGamePanel::_hintShowTime);
}

void InGamePanel::Initialize(::UIManager* uiManager) {
    InGamePanelBase::Initialize(uiManager);
    if (_isSubscribed) {
        SubscribeHandlers(false);  // initialised again: each handler stays in once
    }
    ::GameManager* gm = GameManager();
    _events = gm ? gm->EventManager : nullptr;
    SubscribeHandlers(true);
}

void InGamePanel::OnDestroy() {
    if (_isSubscribed) {
        SubscribeHandlers(false);
    }
}

void InGamePanel::SubscribeHandlers(bool subscribe) {
    _isSubscribed = subscribe;
    auto bind = [this, subscribe](auto& event, auto method) {
        event.Subscribed(this, method, subscribe);
    };
    bind(SurvivorGame::OnGameFinalized, &InGamePanel::DeactivateSurvivorGamePanels);
    bind(DrillSurvivorGame::OnDrillSurvivorGamePanelDataSent,
         &InGamePanel::DrillSurvivorGamePanelDataSent);
    bind(DrillSurvivorGame::OnDrillSurvivorGamePanelNeedToClose,
         &InGamePanel::DrillSurvivorGamePanelNeedToClose);
    bind(PolishIgloStoneSubGame::OnPolishIgleStoneStarted, &InGamePanel::PolishIgloStoneStarted);
    bind(PolishIgloStoneSubGame::OnPolishIgleStoneEnded, &InGamePanel::PolishIgloStoneEnded);
    bind(SkinningSubGame::OnBladeCutPath, &InGamePanel::BladeCutPath);
    bind(SkinningSubGame::OnSkinningStarted, &InGamePanel::SkinningStarted);
    bind(BearBehaviour::OnBearAttacked, &InGamePanel::BearClaws);
    bind(InputController::OnPressPerformed, &InGamePanel::PressPerformed);
    // A level that ends within the hint's time takes the hint off before the finish panel.
    if (EventManager* events = _events.get()) {
        bind(events->OnLevelFinished, &InGamePanel::LevelFinished);
    }
}

void InGamePanel::ShowPart(engine::GameObject* part, std::string_view name, bool shown) {
    if (!part || part->activeSelf() == shown) {
        return;
    }
    engine::UiExits::SetActive(*part, shown);
    (shown ? OnPartShown : OnPartHidden).Raise(name);
}

void InGamePanel::DeactivateSurvivorGamePanels() {
    ShowPart(_bearClawPanel.get(), kClaws, false);
    // Play being over takes every mini-game's indicators off, so none is left over the next
    // mini-game's view: nothing else would hide the skin indicators, and a level ended by a
    // key in mid-stage never closes its slider or its side buttons.
    ShowPart(_bearSkinPanel.get(), kSkinIndicators, false);
    ShowPart(ObjectOf(_drillSliderImage.get()), kDrillSlider, false);
    ShowPart(_polishIgloPanel.get(), kPolishing, false);
}

void InGamePanel::DrillSurvivorGamePanelDataSent(const DrillSurvivorGamePanelData& data) {
    ShowPart(ObjectOf(_drillSliderImage.get()), kDrillSlider, true);
    const engine::RectTransform* bottomLimit = _sliderBotLimit.get();
    const engine::RectTransform* topLimit = _sliderTopLimit.get();
    if (engine::GameObject* marker = ObjectOf(_indicatorImage.get());
        marker && bottomLimit && topLimit) {
        const float bottom = bottomLimit->screenPivot().y;
        const float top = topLimit->screenPivot().y;
        const glm::vec2 screen = engine::UiScreenSize(world());
        const glm::vec2 at = engine::PlaceUiObject(*marker, screen).pivot;
        engine::SetScreenPivot(*marker, {at.x, bottom + (top - bottom) * data.TurnSpeed}, screen);
    }
    if (engine::GameObject* danger = ObjectOf(_dangerImage.get())) {
        const bool warns = data.TurnSpeed > kDangerSpeed;
        danger->SetActive(warns);
        // The warning throbs while it shows, so the eye finds it away from the drill.
        const float throb = std::sin(engine::Time::time() * kThrobPerSecond);
        danger->transform().localScale(glm::vec3(warns ? 1.0f + kThrob * throb * throb : 1.0f));
    }
}

void InGamePanel::DrillSurvivorGamePanelNeedToClose() {
    ShowPart(ObjectOf(_drillSliderImage.get()), kDrillSlider, false);
}

void InGamePanel::PolishIgloStoneStarted() {
    ShowPart(_polishIgloPanel.get(), kPolishing, true);
    for (const engine::Ref<PolishIgloElement>& element : _polishIgloElements) {
        if (PolishIgloElement* e = element.get()) {
            e->ToggleElement(true);
        }
    }
}

void InGamePanel::PolishIgloStoneEnded() {
    ShowPart(_polishIgloPanel.get(), kPolishing, false);
    for (const engine::Ref<PolishIgloElement>& element : _polishIgloElements) {
        if (PolishIgloElement* e = element.get()) {
            e->ToggleElement(false);
        }
    }
}

void InGamePanel::SkinningStarted() {
    ShowPart(_bearSkinPanel.get(), kSkinIndicators, true);
    for (const engine::Ref<engine::Image>& indicator : _bearSkinIndicators) {
        if (engine::Image* image = indicator.get()) {
            image->fillAmount(1.0f);
        }
    }
}

void InGamePanel::BladeCutPath(int pathNumber) {
    ShowPart(_bearSkinPanel.get(), kSkinIndicators, true);
    _bearSkinIndicatorEraseValue = pathNumber == 0 ? kFirstPathErase : kOtherPathErase;
    // The scene's list must cover every path the skinning stage reports; a gap is a set-up
    // fault, named once, not a crash.
    if (pathNumber < 0 || pathNumber >= static_cast<int>(_bearSkinIndicators.size())) {
        if (!std::exchange(_warnedPath, true)) {
            engine::Log::Error("in-game panel '" + name() + "': no skin indicator for path " +
                               std::to_string(pathNumber));
        }
        return;
    }
    if (engine::Image* image = _bearSkinIndicators[static_cast<std::size_t>(pathNumber)].get()) {
        image->fillAmount(image->fillAmount() -
                          _bearSkinIndicatorEraseValue * engine::Time::deltaTime());
    }
}

void InGamePanel::BearClaws() {
    ShowPart(_bearClawPanel.get(), kClaws, true);
}

void InGamePanel::ShowLevelHint(int levelNumber, const std::string& hintText, bool waitsForPress) {
    if (engine::Text* level = _levelLabel.get()) {
        level->text = "Level " + std::to_string(levelNumber);
    }
    if (engine::Text* hint = _hintLabel.get()) {
        hint->text = hintText;
    }
    if (engine::GameObject* tap = _tapToStartLabel.get()) {
        engine::UiExits::SetActive(*tap, waitsForPress);  // at the first press: with the card
    }
    if (engine::GameObject* hintPanel = _levelHintPanel.get()) {
        hintPanel->SetActive(true);
    }
    // The first press of the level the card waits for takes the card off: the gesture prompts
    // take over there. A level that starts at once (Next) keeps it until its first press.
    if (_isHintShown && _isHintWaiting && !waitsForPress && _hintLevel == levelNumber &&
        _hintShownText == hintText) {
        HideLevelHint();
        return;
    }
    if (!_isHintShown || _hintLevel != levelNumber || _hintShownText != hintText) {
        _isHintShown = true;
        _hintLevel = levelNumber;
        _hintShownText = hintText;
        OnHintShown.Raise(levelNumber, hintText);
    }
    _isHintWaiting = waitsForPress;
    if (_hintHide) {
        StopCoroutine(_hintHide);
        _hintHide = {};
    }
    if (!waitsForPress) {
        _hintHide = StartCoroutine(HideLevelHintCo());
    }
}

void InGamePanel::PressPerformed() {
    if (_isHintShown && !_isHintWaiting) {
        HideLevelHint();
    }
}

void InGamePanel::ShowRound(int round, const std::string& name, int place, int count) {
    engine::Text* label = _roundLabel.get();
    if (!label) {
        return;
    }
    // Levels done in this round filled, this one ringed, the rest open.
    std::string marks;
    for (int i = 0; i < count; ++i) {
        marks += i < place ? "\u25CF" : (i == place ? "\u25C9" : "\u25CB");
        marks += i + 1 < count ? " " : "";
    }
    std::string text = "Round " + std::to_string(round);
    text += name.empty() ? std::string() : " \u00B7 " + name;
    label->text = text + "   " + marks;
}

engine::Co InGamePanel::HideLevelHintCo() {
    co_await engine::WaitForSeconds{_hintShowTime};
    _hintHide = {};
    HideLevelHint();
}

void InGamePanel::HideLevelHint() {
    if (_hintHide) {
        StopCoroutine(_hintHide);
        _hintHide = {};
    }
    if (engine::GameObject* hintPanel = _levelHintPanel.get()) {
        engine::UiExits::SetActive(*hintPanel, false);
    }
    if (_isHintShown) {
        _isHintShown = false;
        OnHintHidden.Raise();
    }
}
