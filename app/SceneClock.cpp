#include "app/SceneClock.h"

#include "engine/core/World.h"

SceneClock::SceneClock(engine::World& world, std::string gameScene)
    : WorldSystem(world), gameScene_(std::move(gameScene)) {
    // Only the first load counts: reloading the game scene does not restart the script.
    loaded_ = world_.sceneLoaded.Subscribe([this](const std::string& name) {
        if (name == gameScene_ && !loadFrame_) {
            loadFrame_ = world_.time().frameCount;
        }
    });
}

SceneClock::~SceneClock() {
    world_.sceneLoaded.Unsubscribe(loaded_);
}

void SceneClock::StartIfDue() const {
    if (!started_ && loadFrame_ && world_.time().frameCount > *loadFrame_) {
        started_ = true;
        origin_ = world_.time().unscaledTime;
        originFrame_ = world_.time().frameCount;
    }
}

std::optional<double> SceneClock::seconds() const {
    StartIfDue();
    if (!started_) {
        return std::nullopt;
    }
    return world_.time().unscaledTime - origin_;
}

long SceneClock::frame() const {
    StartIfDue();
    return started_ ? world_.time().frameCount - originFrame_ : 0;
}
