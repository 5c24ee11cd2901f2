#pragma once
// A world with the engine's and the bear game's types, built from an inline template, stepped at
// 1/60 s; presses and releases go straight to the input controller's events.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

class BearFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    BearFixture();

    // Instantiates the template text; fails the test on any problem with it.
    engine::GameObject& Make(const std::string& json);
    void Step(int frames = 1);
    void Run(double seconds) { Step(static_cast<int>(seconds / kDt + 0.5)); }
    void Press();
    void Release();
    double now() const { return clock_; }

    engine::World world;

private:
    double clock_ = 0.0;
};
