#include "core/Utilities.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

glm::vec2 OnCircle(float radius, float degrees) {
    const float theta = glm::radians(degrees);
    return {radius * std::sin(theta), radius * std::cos(theta)};
}

}  // namespace

void Utilities::Open(engine::CanvasGroup* canvas) {
    if (canvas) {
        canvas->alpha(1.0f);
        canvas->blocksRaycasts = true;
        canvas->interactable = true;
    }
}

void Utilities::Close(engine::CanvasGroup* canvas) {
    if (canvas) {
        canvas->alpha(0.0f);
        canvas->blocksRaycasts = false;
        canvas->interactable = false;
    }
}

glm::vec2 Utilities::RandomPointOnCircle(const glm::vec3&, float radius) {
    // [0, 360): a full turn is the same point as none.
    float degrees = engine::Random::Range(0.0f, 360.0f);
    if (degrees >= 360.0f) {
        degrees = 0.0f;
    }
    return OnCircle(radius, degrees);
}

std::vector<glm::vec2> Utilities::RandomPointOnRange(const glm::vec3&, float radius,
                                                     int waveCount) {
    std::vector<glm::vec2> points;
    if (waveCount <= 0) {
        return points;
    }
    const int sector = 360 / waveCount;
    for (int i = 0; i < waveCount; ++i) {
        const float low = static_cast<float>(sector * i + 10);
        const float high = static_cast<float>(sector * (i + 1) - 10);
        points.push_back(OnCircle(radius, engine::Random::Range(low, high)));
    }
    return points;
}

void Utilities::SetTransparecy(engine::Image* image, float transparency) {
    if (image) {
        image->color.a = transparency;
    }
}
