#pragma once
// AnimatorController: an asset of parameters, states and transitions that Animators play.
//
//   auto c = std::make_shared<engine::AnimatorController>();
//   c->AddParameter("isWalking", engine::AnimatorParameterType::Bool);
//   c->AddParameter("0", engine::AnimatorParameterType::Trigger);
//   c->AddState("Idle", idleClip);                        // the first state is the default
//   c->AddState("Walk", walkClip).speed = 1.5f;
//   c->AddTransition("Idle", "Walk")->When("isWalking", engine::AnimatorConditionMode::If);
//   c->AddTransition("Walk", "Idle")->exitTime = 1.0f;    // at the end of the walk
//   c->AddTransition(engine::AnimatorController::kAnyState, "Idle")->When("0");
//
// Transitions switch at once (a duration is kept for the data but does not cross-fade).
// The file format is described in AnimationAssets.h.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Bool, Trigger, Float, Int };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultBool = false;  // bools and triggers
    float defaultFloat = 0.0f;
    int defaultInt = 0;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;  // for Greater/Less/Equals/NotEqual (compared as an int for ints)
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: an empty state, 1 s long
    float speed = 1.0f;
    std::optional<bool> loop;  // unset: the clip's own loop flag
    bool loops() const { return loop.value_or(clip && clip->loop); }
};

struct AnimatorTransition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    // Normalised time of the source state from which the transition may fire; for a looping
    // state below 1, once per pass as that point is crossed.
    std::optional<float> exitTime;
    float duration = 0.0f;
    bool canTransitionToSelf = false;  // for any-state transitions

    // Adds a condition on a parameter of the controller; an unknown parameter is logged and the
    // condition never holds.
    AnimatorTransition& When(std::string_view parameter,
                             AnimatorConditionMode mode = AnimatorConditionMode::If,
                             float threshold = 0.0f);

private:
    friend class AnimatorController;
    const class AnimatorController* owner_ = nullptr;
};

class AnimatorController {
public:
    static constexpr std::string_view kAnyState = "*";

    AnimatorController() = default;
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    std::string name;
    int defaultState = 0;

    AnimatorParameter& AddParameter(std::string name, AnimatorParameterType type);
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = {});
    // nullptr when a state is unknown. States and transitions never move once added.
    AnimatorTransition* AddTransition(std::string_view from, std::string_view to);

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::deque<AnimatorState>& states() const { return states_; }
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }

private:
    std::vector<AnimatorParameter> parameters_;
    std::deque<AnimatorState> states_;
    std::deque<AnimatorTransition> transitions_;
};

}  // namespace engine
