#pragma once
// Animator: plays an AnimatorController on its object. Each frame (step 8) it advances the
// current state's clip by deltaTime × speed × the state's speed, sends the clip events crossed
// to the components of its object, then takes the first transition whose exit time and
// conditions hold (any-state transitions first), switching at once to the target state's start.
// A trigger stays set until a transition that tests it is taken.
//
//   auto& animator = go.AddComponent<engine::Animator>();
//   animator.controller(engine::Resources::Load<engine::AnimatorController>("Controllers/Bear"));
//   animator.SetBool("isWalking", true);
//   animator.SetTrigger("0");
//   animator.speed = 2.0f;
//   animator.enabled(false);                 // holds the pose and the clip time
//   animator.Play("Idle", -1, 0.0f);         // from the start of "Idle", on the next step
//   if (animator.GetCurrentAnimatorStateInfo(0).IsName("Idle")) { ... }
//
// Play takes effect at the next animator step, which shows the state's pose at the given time
// without advancing it; calling it every frame therefore holds that pose. Without a time it
// starts a state from 0, or leaves the state alone when it is already the current one.
// Only one layer (0) exists; layer -1 means every layer.

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/AnimatedComponent.h"
#include "engine/motion/AnimationClipPlayback.h"
#include "engine/motion/AnimatorController.h"

namespace engine {

template <class T>
class TypeBuilder;

struct AnimatorStateInfo {
    std::string name;          // "" without a controller
    float normalizedTime = 0;  // passes played: 0.5 half-way through the first, 2.25 into the third
    float length = 0;          // seconds of the state's clip
    float speed = 1;           // the state's own speed
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public AnimatedComponent {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    static void Reflect(TypeBuilder<Animator>& type);

    float speed = 1.0f;  // playback speed; 0 pauses, but unlike disabling still applies Play

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Resets the parameters to their defaults and starts over in the default state.
    void controller(std::shared_ptr<const AnimatorController> value);

    // Unknown parameters and parameters of another type are logged and ignored (read as 0).
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    bool HasParameter(std::string_view name) const;

    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    // Binds every state's clip, so that entering a state in play allocates nothing.
    void Awake() override;

protected:
    void AdvanceAnimation(float dt) override;

private:
    struct Value {
        bool b = false;
        float f = 0.0f;
        int i = 0;
    };
    struct PendingPlay {
        int state;
        float normalizedTime;
    };

    Value* Find(std::string_view name, AnimatorParameterType type, const char* verb);
    // With triggerAsBool, a Bool read also takes a trigger parameter.
    const Value* Find(std::string_view name, AnimatorParameterType type, const char* verb,
                      bool triggerAsBool = false) const;
    void Enter(int state, float normalizedTime);
    const AnimatorTransition* NextTransition(double before, double after) const;
    bool Holds(const AnimatorCondition& condition) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    int current_ = -1;
    bool entered_ = false;  // the current state's clip is bound
    std::optional<PendingPlay> pendingPlay_;
    AnimationClipPlayback playback_;
};

}  // namespace engine
