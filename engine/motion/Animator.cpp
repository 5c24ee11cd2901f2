#include "engine/motion/Animator.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/motion/AnimationEvents.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
    }
    return "?";
}

// Has a looping state crossed normalised time `at` (in some pass) between before and after?
bool Crossed(double before, double after, double at) {
    const double lo = std::min(before, after);
    const double hi = std::max(before, after);
    const double first = at + std::ceil(lo - at);
    return first <= hi;
}

}  // namespace

void Animator::controller(std::shared_ptr<const AnimatorController> value) {
    controller_ = std::move(value);
    values_.clear();
    pendingPlay_.reset();
    playback_.Clear();
    entered_ = false;
    current_ = -1;
    if (!controller_) {
        return;
    }
    for (const AnimatorParameter& p : controller_->parameters()) {
        values_.push_back(Value{p.defaultBool, p.defaultFloat, p.defaultInt});
    }
    const int states = static_cast<int>(controller_->states().size());
    if (states > 0) {
        current_ = controller_->defaultState >= 0 && controller_->defaultState < states
                       ? controller_->defaultState
                       : 0;
    }
}

void Animator::Awake() {
    AnimatedComponent::Awake();
    if (controller_) {
        for (const AnimatorState& s : controller_->states()) {
            playback_.Prepare(gameObject(), s.clip);
        }
    }
}

// --- parameters ------------------------------------------------------------------------------

const Animator::Value* Animator::Find(std::string_view name, AnimatorParameterType type,
                                      const char* verb, bool triggerAsBool) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0) {
        Log::Warning("Animator on '" + gameObject().name() + "': " + verb + ": no parameter '" +
                     std::string(name) + "'");
        return nullptr;
    }
    const AnimatorParameterType actual = controller_->parameters()[index].type;
    const bool readsTrigger = triggerAsBool && type == AnimatorParameterType::Bool &&
                              actual == AnimatorParameterType::Trigger;
    if (actual != type && !readsTrigger) {
        Log::Warning("Animator on '" + gameObject().name() + "': " + verb + ": '" +
                     std::string(name) + "' is a " + TypeName(actual) + " parameter");
        return nullptr;
    }
    return &values_[static_cast<std::size_t>(index)];
}

Animator::Value* Animator::Find(std::string_view name, AnimatorParameterType type,
                                const char* verb) {
    return const_cast<Value*>(std::as_const(*this).Find(name, type, verb));
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Value* v = Find(name, AnimatorParameterType::Bool, "SetBool")) {
        v->b = value;
    }
}

bool Animator::GetBool(const std::string& name) const {
    const Value* v = Find(name, AnimatorParameterType::Bool, "GetBool", true);
    return v && v->b;
}

void Animator::SetTrigger(const std::string& name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger, "SetTrigger")) {
        v->b = true;
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger, "ResetTrigger")) {
        v->b = false;
    }
}

void Animator::SetFloat(const std::string& name, float value) {
    if (Value* v = Find(name, AnimatorParameterType::Float, "SetFloat")) {
        v->f = value;
    }
}

float Animator::GetFloat(const std::string& name) const {
    const Value* v = Find(name, AnimatorParameterType::Float, "GetFloat");
    return v ? v->f : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (Value* v = Find(name, AnimatorParameterType::Int, "SetInteger")) {
        v->i = value;
    }
}

int Animator::GetInteger(const std::string& name) const {
    const Value* v = Find(name, AnimatorParameterType::Int, "GetInteger");
    return v ? v->i : 0;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

// --- states ----------------------------------------------------------------------------------

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const int state = controller_ ? controller_->FindState(stateName) : -1;
    if (state < 0 || (layer != -1 && layer != 0)) {
        Log::Warning("Animator on '" + gameObject().name() + "': Play: " +
                     (state < 0 ? "no state '" + std::string(stateName) + "'"
                                : "no layer " + std::to_string(layer)));
        return;
    }
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        const int playing = pendingPlay_ ? pendingPlay_->state : current_;
        if (state == playing) {
            return;
        }
        normalizedTime = 0.0f;
    }
    if (std::isnan(normalizedTime)) {
        normalizedTime = 0.0f;
    }
    pendingPlay_ = PendingPlay{state, normalizedTime};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    if (!controller_ || current_ < 0) {
        return info;
    }
    const AnimatorState& s = controller_->states()[static_cast<std::size_t>(current_)];
    info.name = s.name;
    info.speed = s.speed;
    info.loop = s.loops();
    info.length = s.clip ? s.clip->length : 1.0f;
    info.normalizedTime = entered_ ? static_cast<float>(playback_.normalizedTime()) : 0.0f;
    return info;
}

void Animator::Enter(int state, float normalizedTime) {
    // Re-entering the playing state (Play every frame) keeps its bindings.
    if (!entered_ || state != current_) {
        const AnimatorState& s = controller_->states()[static_cast<std::size_t>(state)];
        current_ = state;
        entered_ = true;
        playback_.Start(gameObject(), s.clip, s.loops());
    }
    playback_.Seek(static_cast<double>(normalizedTime) * playback_.length());
}

bool Animator::Holds(const AnimatorCondition& c) const {
    if (c.parameter < 0) {
        return false;
    }
    const AnimatorParameter& p = controller_->parameters()[static_cast<std::size_t>(c.parameter)];
    const Value& v = values_[static_cast<std::size_t>(c.parameter)];
    const bool numeric =
        p.type == AnimatorParameterType::Float || p.type == AnimatorParameterType::Int;
    const double value = p.type == AnimatorParameterType::Int ? v.i : v.f;
    const double threshold =
        p.type == AnimatorParameterType::Int ? std::round(c.threshold) : c.threshold;
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return numeric ? value != 0.0 : v.b;
        case AnimatorConditionMode::IfNot:
            return numeric ? value == 0.0 : !v.b;
        case AnimatorConditionMode::Greater:
            return numeric && value > threshold;
        case AnimatorConditionMode::Less:
            return numeric && value < threshold;
        case AnimatorConditionMode::Equals:
            return numeric && value == threshold;
        case AnimatorConditionMode::NotEqual:
            return numeric && value != threshold;
    }
    return false;
}

const AnimatorTransition* Animator::NextTransition(double before, double after) const {
    const AnimatorState& s = controller_->states()[static_cast<std::size_t>(current_)];
    auto usable = [&](const AnimatorTransition& t) {
        if (t.from < 0 && t.to == current_ && !t.canTransitionToSelf) {
            return false;
        }
        if (t.exitTime) {
            const double at = *t.exitTime;
            const bool reached = s.loops() && at < 1.0 ? Crossed(before, after, at) : after >= at;
            if (!reached) {
                return false;
            }
        }
        for (const AnimatorCondition& c : t.conditions) {
            if (!Holds(c)) {
                return false;
            }
        }
        return true;
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : controller_->transitions()) {
            const bool fromHere = pass == 0 ? t.from < 0 : t.from == current_;
            if (fromHere && usable(t)) {
                return &t;
            }
        }
    }
    return nullptr;
}

void Animator::AdvanceAnimation(float dt) {
    if (!controller_ || current_ < 0) {
        return;
    }
    const std::shared_ptr<const AnimatorController> keep = controller_;  // handlers may swap it
    if (pendingPlay_) {
        const PendingPlay play = *pendingPlay_;
        pendingPlay_.reset();
        Enter(play.state, play.normalizedTime);
        playback_.Apply();
        return;
    }
    if (!entered_) {
        Enter(current_, 0.0f);
    }
    const AnimatorState& s = controller_->states()[static_cast<std::size_t>(current_)];
    const double before = playback_.normalizedTime();
    playback_.Advance(static_cast<double>(dt) * speed * s.speed, [this](const ClipEvent& e) {
        SendAnimationEvent(gameObject(), e);
        return StillPlaying();
    });
    if (!StillPlaying() || controller_ != keep || pendingPlay_) {
        return;  // a handler disabled this animator, or changed what it plays
    }
    const AnimatorTransition* next = NextTransition(before, playback_.normalizedTime());
    if (!next) {
        return;
    }
    for (const AnimatorCondition& c : next->conditions) {
        if (c.parameter >= 0 &&
            controller_->parameters()[static_cast<std::size_t>(c.parameter)].type ==
                AnimatorParameterType::Trigger) {
            values_[static_cast<std::size_t>(c.parameter)].b = false;
        }
    }
    Enter(next->to, 0.0f);
    playback_.Apply();
}

}  // namespace engine
