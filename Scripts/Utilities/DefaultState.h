#pragma once
// A state whose hooks do nothing; concrete states override what they need.

#include "Scripts/Utilities/IState.h"

class DefaultState : public IState {
public:
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
};
