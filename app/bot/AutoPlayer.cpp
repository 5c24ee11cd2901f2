#include "app/bot/AutoPlayer.h"

#include <cstdio>
#include <cstdlib>

#include "Scripts/UI/InGamePanel.h"
#include "core/FinishPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

// A person does not tap a button again at once when the first tap seemed to do nothing.
constexpr double kTapPause = 0.5;

// FROSTFINGER_BOT_REACTION: seconds between what the bot sees and what its finger does, so a run can
// show that a person's reaction still wins; 0 (as fast as a frame) when unset or not a number.
double ReactionFromEnvironment() {
    const char* text = std::getenv("FROSTFINGER_BOT_REACTION");
    if (!text) {
        return 0.0;
    }
    char* end = nullptr;
    const double seconds = std::strtod(text, &end);
    return end != text && seconds > 0.0 && seconds < 5.0 ? seconds : 0.0;
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

}  // namespace

void AutoPlayer::InstallTactics(std::vector<TacticFactory> factories) {
    s_tactics = std::move(factories);
}

AutoPlayer::AutoPlayer(engine::World& world, Clock clock)
    : world_(world), clock_(std::move(clock)), reaction_(ReactionFromEnvironment()) {
    for (const TacticFactory& make : s_tactics) {
        tactics_.push_back(make());
    }
}

void AutoPlayer::Poll(std::vector<engine::InputEvent>& events) {
    const std::optional<double> now = clock_();
    if (!now || FinishPanel(events, *now)) {
        return;
    }
    // A level waiting for its first press says so on the panel.
    if (const InGamePanel* panel = world_.FindObjectOfType<InGamePanel>()) {
        const engine::Transform* label = panel->transform().Find("LevelHint/TapToStart");
        if (label && label->gameObject().activeInHierarchy()) {
            if (!down_) {
                roundPressed_ = *now;
            }
            Play({!down_, AutoPlayTactic::ScreenCentre(world_), {}, -1}, events);
            return;
        }
    }
    for (const auto& tactic : tactics_) {
        if (const void* game = tactic->Finds(world_)) {
            if (game != game_) {
                game_ = game;
                tactic_ = tactic.get();
                tactic_->Begin();
                seen_.clear();
                acting_ = {};
                AutoPlayRecord record;
                record.game = tactic_->game();
                record.started = roundPressed_;
                records_.push_back(std::move(record));
            }
            Play(Reacting(tactic_->Decide(world_, *now), *now), events);
            return;
        }
    }
    Play({}, events);
}

bool AutoPlayer::FinishPanel(std::vector<engine::InputEvent>& events, double now) {
    const ::FinishPanel* panel = world_.FindObjectOfType<::FinishPanel>();
    const bool won = panel && Shown(panel->WinPanel);
    if (!panel || !(won || Shown(panel->LosePanel))) {
        return false;
    }
    if (!records_.empty() && records_.back().finished < 0.0) {
        AutoPlayRecord& record = records_.back();
        record.finished = now;
        record.won = won;
        if (tactic_) {
            record.margin = tactic_->Margin();
            record.slack = tactic_->Slack();
        }
    }
    game_ = nullptr;  // whatever comes after the button is a new round, even the same instance
    if (down_) {
        Lift(events);
    } else if (now >= nextTap_) {
        events.push_back(engine::InputEvent::Tap(won ? "ButtonNext" : "ButtonRetry"));
        nextTap_ = now + kTapPause;
        roundPressed_ = now;
    }
    return true;
}

void AutoPlayer::Play(const FingerWish& wish, std::vector<engine::InputEvent>& events) {
    if (down_ && (!wish.down || wish.stroke != stroke_)) {
        Lift(events);  // a fresh press, when asked for, comes on the next frame
        return;
    }
    if (!wish.down) {
        return;
    }
    if (!down_) {
        events.push_back(wish.on.empty() ? engine::InputEvent::Down(wish.at)
                                         : engine::InputEvent::DownOn(wish.on));
        down_ = true;
        stroke_ = wish.stroke;
        at_ = wish.at;
        return;
    }
    if (wish.on.empty() && wish.at != at_) {
        events.push_back(engine::InputEvent::Move(wish.at));
        at_ = wish.at;
    }
}

FingerWish AutoPlayer::Reacting(const FingerWish& wish, double now) {
    if (reaction_ <= 0.0) {
        return wish;
    }
    seen_.emplace_back(now, wish);
    while (!seen_.empty() && seen_.front().first <= now - reaction_) {
        acting_ = seen_.front().second;
        seen_.pop_front();
    }
    return acting_;
}

void AutoPlayer::Lift(std::vector<engine::InputEvent>& events) {
    events.push_back(engine::InputEvent::Up());
    down_ = false;
}

int AutoPlayer::wins() const {
    int won = 0;
    for (const AutoPlayRecord& record : records_) {
        won += record.won ? 1 : 0;
    }
    return won;
}

void AutoPlayer::Report(std::ostream& out) const {
    std::size_t cutOff = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const AutoPlayRecord& r = records_[i];
        char line[160];
        if (r.finished < 0.0) {
            // The bot plays on until the run's length is up, so only that ends a round early.
            std::snprintf(line, sizeof line,
                          "autoplay: round %zu, %s: cut off by the time limit before its result\n",
                          i + 1, r.game.c_str());
            out << line;
            ++cutOff;
            continue;
        }
        std::snprintf(line, sizeof line,
                      "autoplay: round %zu, %s: %s, %.2f s from the press that started it", i + 1,
                      r.game.c_str(), r.won ? "won" : "lost", r.Length());
        out << line << (r.margin.empty() ? "" : "; ") << r.margin << '\n';
    }
    out << "autoplay: " << wins() << " of " << records_.size() - cutOff << " finished rounds won";
    if (cutOff > 0) {
        out << "; round " << records_.size() << " cut off by the time limit (a longer --seconds "
            << "lets it finish)";
    }
    if (reaction_ > 0.0) {
        char delay[64];
        std::snprintf(delay, sizeof delay, ", reacting %.2f s after what it saw", reaction_);
        out << delay;
    }
    out << '\n';
}
