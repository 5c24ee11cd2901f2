#pragma once
// A state of a StateMachine: entered, updated by its owner's calls, and left.

class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
};
