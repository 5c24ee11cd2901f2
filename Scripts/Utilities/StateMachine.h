#pragma once
// A minimal state machine for plain objects: at most one current state, looked up by its
// concrete class. The owner drives it (Update, for example once a frame).
//
//   StateMachine machine({std::make_shared<Idle>(), std::make_shared<Walking>()});
//   machine.ChangeState<Walking>();   // exit the old state, enter Walking
//   machine.Update();                 // Walking::OnUpdate

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "Scripts/Utilities/IState.h"

class StateMachine {
public:
    // Each state under its concrete class; of two of the same class the first stays. None is
    // current.
    explicit StateMachine(const std::vector<std::shared_ptr<IState>>& states);

    void Update();
    // Exits the current state and enters `state` (any state, also one not known here; null
    // leaves the machine without one). The current state again does nothing.
    void SetState(std::shared_ptr<IState> state);
    // SetState with the known state of that class; nothing when there is none.
    void ChangeState(std::type_index nextState);
    std::shared_ptr<IState> GetState(std::type_index stateType) const;

    template <class T>
    void ChangeState() {
        ChangeState(typeid(T));
    }
    template <class T>
    std::shared_ptr<T> GetState() const {
        return std::static_pointer_cast<T>(GetState(typeid(T)));
    }

    const std::shared_ptr<IState>& currentState() const { return _currentState; }

private:
    std::shared_ptr<IState> _currentState;
    std::map<std::type_index, std::shared_ptr<IState>> _states;
};
