#pragma once
// A world stepped at 60 frames a second, with helpers to build objects for tween tests.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/motion/Tweens.h"

namespace engine::test {

constexpr float kFrame = 1.0f / 60.0f;

// A stand-in for a UI widget with an alpha.
class AlphaWidget : public Component {
public:
    float alpha() const { return alpha_; }
    void alpha(float a) { alpha_ = a; }

private:
    float alpha_ = 1.0f;
};

class TweenFixture : public ::testing::Test {
protected:
    GameObject& Make(const std::string& name = "thing") { return world.CreateGameObject(name); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(kFrame);
        }
    }
    Tweens& tweens() { return world.System<Tweens>(); }

    World world;
};

}  // namespace engine::test
