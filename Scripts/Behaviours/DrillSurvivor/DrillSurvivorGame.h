#pragma once
// Ice drilling: holding the finger speeds the drill up, releasing slows it down. Inside the
// band (strictly between the two limits) the drill and the plug sink; above it the ice cracks
// on. Deep enough wins, a shattered sheet loses; either ending takes 3.4 s before the result.

#include <string>

#include "Scripts/Behaviours/DrillSurvivor/DrillSurvivorGamePanelData.h"
#include "Scripts/Behaviours/SurvivorGame.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class DrillBehaviour;
class IcePlaneBehaviour;

class DrillSurvivorGame : public SurvivorGame {
public:
    static void Reflect(engine::TypeBuilder<DrillSurvivorGame>& type);

    // The same record every time, overwritten with the current speed.
    static inline engine::StaticEvent<const DrillSurvivorGamePanelData&>
        OnDrillSurvivorGamePanelDataSent;
    static inline engine::StaticEvent<> OnDrillSurvivorGamePanelNeedToClose;

    void Initialize(CharacterTemplate characterBehaviour) override;
    void FinalizeGame() override;

    void PressPerformed();
    void PressCanceled();
    void DrillSuccessfull();
    void DrillFailed();
    void UnSubscribeFromInputs();

    float turnSpeed() const { return _turnSpeed; }
    bool isTurnSpeedOptimal() const { return _isTurnSpeedOptimal; }
    bool isEnded() const { return _isEnded; }
    bool isEndVibrationOn() const { return _isEndVibrationOn; }
    // The record this game sends, which tells its reports from another game's.
    const DrillSurvivorGamePanelData& panelData() const { return _drillSurvivorGamePanelData; }
    DrillBehaviour* drillBehaviour() const;
    IcePlaneBehaviour* icePlaneBehaviour() const;

    void Update() override;
    void OnDestroy() override;

private:
    engine::Co DrillIceCo();
    engine::Co ShatterIceCo();
    void BeginEnding();
    void DriveCrackAnimation();
    void SendPanelData();

    engine::Ref<DrillBehaviour> _drillBehaviour;
    engine::Ref<IcePlaneBehaviour> _icePlaneBehaviour;
    DrillSurvivorGamePanelData _drillSurvivorGamePanelData{0.0f};  // one record, sent every frame
    bool _isPressing = false;
    bool _isTurnSpeedOptimal = false;
    bool _isEnded = false;
    bool _isEndVibrationOn = false;
    float _turnSpeed = 0.0f;
    std::string _loseText;  // the cracked ice, told on the lose panel
    const float _optimalLowLimit = 0.25f;
    const float _optimalHighLimit = 0.7f;
};
