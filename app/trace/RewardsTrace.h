#pragma once
// Writes the reward loop to the trace: diamonds a win gave, diamonds spent on gear, the gear
// chosen, and the rewarded video offered and its diamonds granted. Lives with the game's trace.

#include "engine/core/Event.h"

class RewardsTrace {
public:
    RewardsTrace();
    ~RewardsTrace();
    RewardsTrace(const RewardsTrace&) = delete;
    RewardsTrace& operator=(const RewardsTrace&) = delete;

private:
    engine::EventToken awarded_;
    engine::EventToken spent_;
    engine::EventToken chosen_;
    engine::EventToken offered_;
    engine::EventToken granted_;
};
