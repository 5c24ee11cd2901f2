#pragma once
// Game time of a run: seconds and frames since the first frame of the game scene, the clock of
// scripted input and of trace lines. The scene's first frame is the world frame after the one
// in which it loaded; the clock starts when that frame's input is polled, whichever system
// polls first.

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

private:
    void StartIfDue() const;

    std::string gameScene_;
    engine::EventToken loaded_;
    std::optional<long> loadFrame_;  // the world's frame count when the game scene loaded
    mutable bool started_ = false;
    mutable double origin_ = 0.0;
    mutable long originFrame_ = 0;
};
