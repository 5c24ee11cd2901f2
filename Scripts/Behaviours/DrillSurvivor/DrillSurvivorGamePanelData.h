#pragma once
// The speed report for the in-game panel. The game keeps one and sends it again every frame.

class DrillSurvivorGamePanelData {
public:
    explicit DrillSurvivorGamePanelData(float turnSpeed) : TurnSpeed(turnSpeed) {}

    float TurnSpeed;
};
