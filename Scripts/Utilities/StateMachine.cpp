#include "Scripts/Utilities/StateMachine.h"

StateMachine::StateMachine(const std::vector<std::shared_ptr<IState>>& states) {
    for (const std::shared_ptr<IState>& state : states) {
        if (state) {
            const IState& kind = *state;
            _states.emplace(typeid(kind), state);  // a second of the same class is ignored
        }
    }
}

void StateMachine::Update() {
    if (_currentState) {
        _currentState->OnUpdate();
    }
}

void StateMachine::SetState(std::shared_ptr<IState> state) {
    if (state == _currentState) {
        return;
    }
    if (_currentState) {
        _currentState->OnExit();
    }
    _currentState = std::move(state);
    if (_currentState) {
        _currentState->OnEnter();
    }
}

void StateMachine::ChangeState(std::type_index nextState) {
    if (auto it = _states.find(nextState); it != _states.end()) {
        SetState(it->second);
    }
}

std::shared_ptr<IState> StateMachine::GetState(std::type_index stateType) const {
    const auto it = _states.find(stateType);
    return it != _states.end() ? it->second : nullptr;
}
