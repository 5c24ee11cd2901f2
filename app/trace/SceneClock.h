#pragma once
// Game time of a run: seconds and frames since the first frame of the game scene, the clock of
// scripted input and of trace lines. The scene's first frame is the world frame after the one
// in which it loaded; the clock starts when that frame's input is polled, whichever system
// polls first. What happens before it (the start-up scene) is at negative times and frames;
// what happens while the game scene loads counts as its first frame.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/WorldSystem.h"

class SceneClock : public engine::WorldSystem {
public:
    SceneClock(engine::World& world, std::string gameScene);
    ~SceneClock() override;

    void PollInput() override { StartIfDue(); }

    // Seconds since the game scene's first frame (0 in that frame); nullopt before it.
    std::optional<double> seconds() const;
    // Frames since the game scene's first frame (0 in that frame, and before it).
    long frame() const;

    // When something happened, in world time, to be placed on the clock once it has started.
    struct Stamp {
        double unscaledTime = 0.0;
        long frameCount = 0;
        bool duringLoad = false;  // while the game scene was being loaded
    };
    Stamp Now() const;
    // The seconds and frame of a stamp, negative before the game scene's first frame; nullopt
    // while that frame has not come yet.
    struct Placed {
        double seconds;
        long frame;
    };
    std::optional<Placed> Place(const Stamp& stamp) const;
    // As Place, before the clock has started: as if the game scene's first frame were now.
    Placed PlaceFromNow(const Stamp& stamp) const;

    // Called once, when the clock starts.
    engine::EventToken OnStarted(std::function<void()> callback) const;
    void RemoveOnStarted(engine::EventToken token) const;

private:
    void StartIfDue() const;

    std::string gameScene_;
    engine::EventToken loading_;
    engine::EventToken loaded_;
    bool inLoad_ = false;            // the game scene's first load is under way
    std::optional<long> loadFrame_;  // the world's frame count when the game scene loaded
    mutable bool started_ = false;
    mutable double origin_ = 0.0;
    mutable long originFrame_ = 0;
    mutable engine::Event<> startedEvent_;
};
