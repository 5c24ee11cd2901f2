#include "Scripts/UI/WinBurst.h"

#include <cmath>

#include "core/EventManager.h"
#include "core/FinishPanel.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "engine/motion/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kGravity = -2600.0f;  // canvas units a second squared
constexpr float kFade = 0.6f;         // seconds of fading at the end

// A fixed scatter in 0..1 for piece i and one of its figures.
float Scatter(std::size_t i, unsigned salt) {
    unsigned x = static_cast<unsigned>(i) * 2654435761u + salt * 40503u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return static_cast<float>(x & 0xffffu) / 65535.0f;
}
}  // namespace

void WinBurst::Reflect(engine::TypeBuilder<WinBurst>& type) {
    type.Field("_pieces", &WinBurst::_pieces)
        .Required()
        .Field("_title", &WinBurst::_title)
        .Field("_burstSeconds", &WinBurst::_burstSeconds)
        .Field("_springSeconds", &WinBurst::_springSeconds);
}

void WinBurst::Start() {
    _events = world().FindObjectOfType<EventManager>();
    if (EventManager* events = _events.get()) {
        events->OnLevelFinished.Subscribe(this, &WinBurst::LevelFinished);
        events->OnLevelStarted.Subscribe(this, &WinBurst::Stop);
        events->OnLevelRestarted.Subscribe(this, &WinBurst::Stop);
    }
    FinishPanel::OnContentShown.Subscribe(this, &WinBurst::ContentShown);
    ShowPieces(false);
}

void WinBurst::OnDestroy() {
    if (EventManager* events = _events.get()) {
        events->OnLevelFinished.Unsubscribe(this, &WinBurst::LevelFinished);
        events->OnLevelStarted.Unsubscribe(this, &WinBurst::Stop);
        events->OnLevelRestarted.Unsubscribe(this, &WinBurst::Stop);
    }
    FinishPanel::OnContentShown.Unsubscribe(this, &WinBurst::ContentShown);
}

void WinBurst::LevelFinished(bool isSuccess) {
    if (!isSuccess) {
        return;
    }
    _burstTime = 0.0f;
    ShowPieces(true);
    MovePieces();
}

// The next level's view starts clear.
void WinBurst::Stop() {
    _burstTime = -1.0f;
    ShowPieces(false);
    if (engine::GameObject* title = _title.get(); title && _springTime >= 0.0f) {
        title->transform().localScale(glm::vec3(1.0f));
    }
    _springTime = -1.0f;
}

void WinBurst::ContentShown(bool isSuccess) {
    if (isSuccess && _title) {
        _springTime = 0.0f;
        _title->transform().localScale(glm::vec3(0.0f));
    }
}

void WinBurst::ShowPieces(bool shown) {
    if (engine::GameObject* pieces = _pieces.get()) {
        pieces->SetActive(shown);
    }
}

void WinBurst::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    if (_springTime >= 0.0f) {
        _springTime += dt;
        const float k = std::min(1.0f, _springTime / _springSeconds);
        if (engine::GameObject* title = _title.get()) {
            title->transform().localScale(glm::vec3(engine::ApplyEase(engine::Ease::OutBack, k)));
        }
        if (k >= 1.0f) {
            _springTime = -1.0f;
        }
    }
    if (_burstTime < 0.0f) {
        return;
    }
    _burstTime += dt;
    if (_burstTime >= _burstSeconds) {
        Stop();
        return;
    }
    MovePieces();
}

// Each piece flies out of the middle of the screen, falls, turns and fades.
void WinBurst::MovePieces() {
    engine::GameObject* pieces = _pieces.get();
    if (!pieces) {
        return;
    }
    const float t = _burstTime;
    const float fade = std::clamp((_burstSeconds - t) / kFade, 0.0f, 1.0f);
    engine::Transform& root = pieces->transform();
    for (int i = 0; i < root.childCount(); ++i) {
        engine::Transform& piece = *root.GetChild(i);
        const auto n = static_cast<std::size_t>(i);
        // A later half flies a moment after the first, so the burst keeps moving.
        const float start = Scatter(n, 1) < 0.5f ? 0.0f : 0.45f;
        const float age = std::max(0.0f, t - start);
        const float angle = 3.14159f * (0.1f + 0.8f * Scatter(n, 2));  // upward half
        const float speed = 900.0f + 900.0f * Scatter(n, 3);
        const glm::vec2 v{std::cos(angle) * speed, std::sin(angle) * speed};
        const glm::vec2 at = v * age + glm::vec2(0.0f, 0.5f * kGravity * age * age);
        piece.localPosition({at.x, at.y - 120.0f, 0.0f});
        piece.localRotation(
            glm::angleAxis((Scatter(n, 4) - 0.5f) * 12.0f * age, glm::vec3(0.0f, 0.0f, 1.0f)));
        const float grow = std::min(1.0f, age / 0.15f);
        piece.localScale(glm::vec3((0.9f + 1.1f * Scatter(n, 5)) * grow));
        if (auto* image = piece.gameObject().GetComponent<engine::Image>()) {
            image->alpha(t < start ? 0.0f : fade);
        }
    }
}
