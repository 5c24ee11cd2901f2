#pragma once
// Face thawing: once the view has settled on the face, presses on a piece of ice and drags the
// flame from piece to piece, nearest first, resting on each until it melts.

#include "app/bot/AutoPlayTactic.h"

class FaceTactic : public AutoPlayTactic {
public:
    static constexpr float kDragSpeed = 1500.0f;  // screen pixels a second
    static constexpr float kSettled = 0.5f;       // pixels the face may move in a settled frame

    const char* game() const override { return "face"; }
    const void* Finds(const engine::World& world) const override;
    void Begin() override;
    FingerWish Decide(engine::World& world, double now) override;
    std::string Margin() const override { return {}; }

private:
    bool settled_ = false;
    bool touching_ = false;
    glm::vec2 faceSeen_{-1.0f};
    glm::vec2 finger_{0.0f};
    double last_ = 0.0;
};
