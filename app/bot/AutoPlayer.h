#pragma once
// --autoplay: a player bot. It looks at what the screen shows, plays each mini-game with the one
// finger through the same input path as a person (an input source, like a script), taps Next
// after a win (Retry after a loss) and plays on; it keeps a record of every area it played.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/bot/AutoPlayTactic.h"
#include "engine/input/InputSource.h"

namespace engine {
class World;
}  // namespace engine

struct AutoPlayRecord {
    std::string game;
    // Seconds of the scene clock: the press that started the round (the level's first press, or
    // Next or Retry), and when the finish panel showed its result (negative: not yet).
    double started = 0.0;
    double finished = -1.0;
    bool won = false;
    std::string margin;
    std::optional<double> slack;  // AutoPlayTactic::Slack
    double Length() const { return finished - started; }
};

class AutoPlayer : public engine::InputSource {
public:
    // Seconds since the first frame of the game scene; nullopt while it has not begun.
    using Clock = std::function<std::optional<double>()>;
    using TacticFactory = std::function<std::unique_ptr<AutoPlayTactic>()>;

    // One tactic per mini-game, in the order they are tried; set by the program before a bot
    // is made (app/minigames).
    static void InstallTactics(std::vector<TacticFactory> factories);

    AutoPlayer(engine::World& world, Clock clock);

    void Poll(std::vector<engine::InputEvent>& events) override;

    const std::vector<AutoPlayRecord>& records() const { return records_; }
    int wins() const;
    // One line per area played, with its length and margin.
    void Report(std::ostream& out) const;

private:
    bool FinishPanel(std::vector<engine::InputEvent>& events, double now);
    void Play(const FingerWish& wish, std::vector<engine::InputEvent>& events);
    void Lift(std::vector<engine::InputEvent>& events);
    // The wish the tactic made reaction_ seconds ago: the finger lags what the bot saw.
    FingerWish Reacting(const FingerWish& wish, double now);

    static inline std::vector<TacticFactory> s_tactics;

    engine::World& world_;
    Clock clock_;
    std::vector<std::unique_ptr<AutoPlayTactic>> tactics_;
    AutoPlayTactic* tactic_ = nullptr;
    const void* game_ = nullptr;  // the mini-game instance being played
    std::vector<AutoPlayRecord> records_;
    bool down_ = false;
    int stroke_ = 0;
    glm::vec2 at_{0.0f};
    double nextTap_ = 0.0;
    double roundPressed_ = 0.0;  // the last press that starts a round
    double reaction_ = 0.0;
    std::deque<std::pair<double, FingerWish>> seen_;
    FingerWish acting_;
};
