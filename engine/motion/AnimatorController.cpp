#include "engine/motion/AnimatorController.h"

#include "engine/system/Log.h"

namespace engine {

AnimatorTransition& AnimatorTransition::When(std::string_view parameter, AnimatorConditionMode mode,
                                             float threshold) {
    const int index = owner_ ? owner_->FindParameter(parameter) : -1;
    if (index < 0) {
        Log::Warning("animator transition: no parameter '" + std::string(parameter) + "'");
    }
    conditions.push_back(AnimatorCondition{index, mode, threshold});
    return *this;
}

AnimatorParameter& AnimatorController::AddParameter(std::string parameterName,
                                                    AnimatorParameterType type) {
    AnimatorParameter p;
    p.name = std::move(parameterName);
    p.type = type;
    parameters_.push_back(std::move(p));
    return parameters_.back();
}

AnimatorState& AnimatorController::AddState(std::string stateName,
                                            std::shared_ptr<const AnimationClip> clip) {
    AnimatorState s;
    s.name = std::move(stateName);
    s.clip = std::move(clip);
    states_.push_back(std::move(s));
    return states_.back();
}

AnimatorTransition* AnimatorController::AddTransition(std::string_view from, std::string_view to) {
    const int source = from == kAnyState ? -1 : FindState(from);
    const int target = FindState(to);
    if ((source < 0 && from != kAnyState) || target < 0) {
        return nullptr;
    }
    AnimatorTransition t;
    t.from = source;
    t.to = target;
    t.owner_ = this;
    transitions_.push_back(std::move(t));
    return &transitions_.back();
}

int AnimatorController::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == stateName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == parameterName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace engine
