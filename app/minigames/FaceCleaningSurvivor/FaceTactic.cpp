/*
 * Drags one finger over the ice on the face, piece by piece. Decide first waits until the face
 * holds still on the screen, then picks a target among the pieces still shown, then sets the
 * finger down there or moves it on at a limited speed. settled_ and touching_ carry this progress
 * between calls and stay set until Begin; finger_ is the place last asked for, from which
 * distances are measured.
 */
#include "app/minigames/FaceCleaningSurvivor/FaceTactic.h"

#include <limits>
#include <optional>

#include <glm/geometric.hpp>

#include "Scripts/Behaviours/FaceCleaningSurvivor/FaceCleaningSurvivorGame.h"
#include "Scripts/Behaviours/FaceCleaningSurvivor/PlayerFace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"

namespace {

// The finger moves in screen pixels, so world positions are projected first; without an Input
// system, 1080 by 1920 stands in for the screen size.
glm::vec2 OnScreen(const engine::World& world, const engine::Camera& camera, glm::vec3 at) {
    const engine::Input* input = world.GetSystem<engine::Input>();
    const glm::vec2 screen = input ? glm::vec2(input->screenSize()) : glm::vec2(1080, 1920);
    return glm::vec2(camera.WorldToScreenPoint(at, screen));
}

}  // namespace

const void* FaceTactic::Finds(const engine::World& world) const {
    const auto* game = world.FindObjectOfType<FaceCleaningSurvivorGame>();
    // Decide dereferences playerFace() on the strength of this test.
    return game && game->isInitialized() && game->playerFace() ? game : nullptr;
}

void FaceTactic::Begin() {
    *this = FaceTactic();
}

FingerWish FaceTactic::Decide(engine::World& world, double now) {
    const double dt = now - last_;
    // Updated before the early returns, so the wait for the face does not pile up into one long
    // first step.
    last_ = now;
    const auto* game = static_cast<const FaceCleaningSurvivorGame*>(Finds(world));
    const engine::Camera* camera = engine::Camera::main();
    if (!game || !camera) {
        return {};
    }
    const PlayerFace& face = *game->playerFace();
    const glm::vec2 faceAt = OnScreen(world, *camera, face.transform().position());
    if (!settled_) {
        // The view is still on its way to the face: wait until the face holds still.
        settled_ = glm::length(faceAt - faceSeen_) < kSettled;
        faceSeen_ = faceAt;
        if (!settled_) {
            return {};
        }
    }
    std::optional<glm::vec2> target;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& ice : face.ices()) {
        // A piece of no size shows nothing (and the flame cannot touch it): not a target.
        if (!ice || !ice->activeInHierarchy() || ice->transform().localScale().x <= 0.0f) {
            continue;
        }
        const glm::vec2 at = OnScreen(world, *camera, ice->transform().position());
        const float distance = glm::length(at - finger_);
        // Before the first touch finger_ is no real position, so the first piece shown is taken
        // instead of the nearest.
        if (!touching_ || distance < nearest) {
            nearest = touching_ ? distance : nearest;
            target = at;
            if (!touching_) {
                break;
            }
        }
    }
    if (!target || face.isSmiling()) {
        return {};
    }
    if (!touching_) {
        touching_ = true;
        finger_ = *target;
    } else {
        const glm::vec2 way = *target - finger_;
        const float step = kDragSpeed * static_cast<float>(dt);
        // At 1500 pixels a second a 0.02 s frame allows 30 pixels: a piece 100 away is approached
        // by 30, one 20 away is reached exactly. This also avoids normalizing a zero vector when
        // the finger is already there.
        finger_ = glm::length(way) <= step ? *target : finger_ + glm::normalize(way) * step;
    }
    return {true, finger_, {}, 0};
}
