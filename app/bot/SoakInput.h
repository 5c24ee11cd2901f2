#pragma once
// --soak: random input from its own seeded generator. Presses anywhere, holds, drags, releases,
// taps on whatever UI object is on screen, the debug keys, and Next or Retry whenever the finish
// panel offers them; it counts what it did for the summary.

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <vector>

#include "engine/input/InputSource.h"

namespace engine {
class World;
}  // namespace engine

class SoakInput : public engine::InputSource {
public:
    SoakInput(engine::World& world, std::uint64_t seed);

    void Poll(std::vector<engine::InputEvent>& events) override;
    // From now on the finger stays up (it lifts once if it was down).
    void Stop() { stopped_ = true; }

    struct Counts {
        long frames = 0;
        long presses = 0;
        long drags = 0;
        long taps = 0;
        long keys = 0;
        long results = 0;  // finish panels seen
        long next = 0;
        long retry = 0;
    };
    const Counts& counts() const { return counts_; }
    // runFrames: the frames of the run, the game scene's first one (before any input) with them.
    void Report(std::ostream& out, long runFrames) const;

private:
    bool Chance(double p);
    glm::vec2 AnyPoint();
    void TapSomething(std::vector<engine::InputEvent>& events);
    bool OfferedResult(std::vector<engine::InputEvent>& events);

    engine::World& world_;
    std::mt19937_64 random_;
    Counts counts_;
    bool down_ = false;
    bool resultShown_ = false;
    bool resultTaken_ = false;
    bool stopped_ = false;
    glm::vec2 at_{0.0f};
};
