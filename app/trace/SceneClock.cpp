/*
 * Converts world time to time counted from the game scene's first frame. The load handlers note
 * the frame in which the scene loaded, and StartIfDue, which every query runs first, fixes the
 * origin in a later frame. Events that happen earlier can be kept as stamps and placed once the
 * origin is known.
 */
#include "app/trace/SceneClock.h"

#include "engine/core/World.h"

SceneClock::SceneClock(engine::World& world, std::string gameScene)
    : WorldSystem(world), gameScene_(std::move(gameScene)) {
    // Only the first load counts: reloading the game scene does not restart the script.
    loading_ = world_.sceneLoading.Subscribe([this](const std::string& name) {
        // Stays true once set; Now ends its effect by also testing started_.
        inLoad_ = inLoad_ || (name == gameScene_ && !loadFrame_);
    });
    loaded_ = world_.sceneLoaded.Subscribe([this](const std::string& name) {
        if (name == gameScene_ && !loadFrame_) {
            loadFrame_ = world_.time().frameCount;
        }
    });
}

SceneClock::~SceneClock() {
    world_.sceneLoading.Unsubscribe(loading_);
    world_.sceneLoaded.Unsubscribe(loaded_);
}

void SceneClock::StartIfDue() const {
    // If the scene loaded in frame 40, calls during frame 40 change nothing, and the first call in
    // frame 41 makes 41 the origin.
    if (!started_ && loadFrame_ && world_.time().frameCount > *loadFrame_) {
        // Set before the event is raised, so a listener that queries the clock finds it running
        // and does not start it again.
        started_ = true;
        origin_ = world_.time().unscaledTime;
        originFrame_ = world_.time().frameCount;
        startedEvent_.Raise();
    }
}

SceneClock::Stamp SceneClock::Now() const {
    StartIfDue();
    return {world_.time().unscaledTime, world_.time().frameCount, inLoad_ && !started_};
}

std::optional<SceneClock::Placed> SceneClock::Place(const Stamp& stamp) const {
    StartIfDue();
    if (!started_) {
        return std::nullopt;
    }
    if (stamp.duringLoad) {
        return Placed{0.0, 0};
    }
    // With the origin at 12.5 seconds and frame 41, a stamp of 12.0 seconds and frame 30 gives
    // -0.5 seconds and frame -11.
    return Placed{stamp.unscaledTime - origin_, stamp.frameCount - originFrame_};
}

SceneClock::Placed SceneClock::PlaceFromNow(const Stamp& stamp) const {
    if (const std::optional<Placed> placed = Place(stamp)) {
        return *placed;
    }
    // The present moment stands in for the origin, so the same stamp gives a more negative result
    // the later this is called.
    return {stamp.unscaledTime - world_.time().unscaledTime,
            stamp.frameCount - world_.time().frameCount};
}

engine::EventToken SceneClock::OnStarted(std::function<void()> callback) const {
    return startedEvent_.Subscribe(std::move(callback));
}

void SceneClock::RemoveOnStarted(engine::EventToken token) const {
    startedEvent_.Unsubscribe(token);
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
