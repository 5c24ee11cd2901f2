#pragma once
// A world stepped at 60 frames a second, an animated object with an event recorder on it, and
// helpers to build clips and controllers in code.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"

namespace engine::test {

constexpr float kFrameTime = 1.0f / 60.0f;

// Receives clip events by name (registered with the type registry) and notes each call with
// the frame it came in.
class EventRecorder : public Component {
public:
    static void Reflect(TypeBuilder<EventRecorder>& type);

    struct Call {
        std::string what;
        long frame;
    };
    std::vector<Call> calls;
    std::vector<std::string>* mirror = nullptr;  // also gets every call; outlives the recorder
    std::vector<std::string> names() const;
    long FrameOf(const std::string& what) const;  // -1 when never called

    void Hit();
    void Note(const std::string& text);
    void Count(int n);
    void DisableAnimator();
    void DestroyObject();

private:
    void Record(std::string what);
};

class AnimatorFixture : public ::testing::Test {
protected:
    AnimatorFixture();

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(kFrameTime);
        }
    }
    // A clip of `length` seconds moving the object's local x from 0 to 10.
    static std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop,
                                               std::vector<ClipEvent> events = {});
    // An Animator on the object playing `controller`.
    Animator& Animate(std::shared_ptr<AnimatorController> controller);

    World world;
    GameObject& go;
    EventRecorder& recorder;
};

}  // namespace engine::test
