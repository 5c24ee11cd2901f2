#pragma once
// Frame time of the current world. Inside FixedUpdate, deltaTime() is the fixed step.

namespace engine {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;  // scaled seconds since the world started
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.25f;  // a long stall does not become one huge step
    double fixedTime = 0.0;
    long frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float timeScale();
    static void timeScale(float scale);
    static float fixedDeltaTime();
    static long frameCount();
};

}  // namespace engine
