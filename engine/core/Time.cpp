#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {
namespace {
const TimeState& state() {
    return World::Current().time();
}
}  // namespace

float Time::deltaTime() {
    const TimeState& t = state();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(state().inFixedStep ? state().fixedTime : state().time);
}
float Time::unscaledTime() {
    return static_cast<float>(state().unscaledTime);
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::timeScale(float scale) {
    World::Current().time().timeScale = scale < 0.0f ? 0.0f : scale;
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}
long Time::frameCount() {
    return state().frameCount;
}

}  // namespace engine
