#pragma once
// A world with a canvas on a 1080 × 1920 screen, and helpers to build widgets and press them.

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

class UiFixture {
protected:
    // A child with a RectTransform anchored at the parent's centre: pivot at `position`
    // (canvas units from the parent's centre), `size` big, with an Image.
    GameObject& Box(std::string name, Transform* parent, glm::vec2 position, glm::vec2 size) {
        GameObject& go = world.CreateGameObject(std::move(name), parent ? parent : canvasT());
        auto& rt = go.AddComponent<RectTransform>();
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        go.AddComponent<Image>();
        return go;
    }

    void Step() { world.Step(1.0f / 60.0f); }
    void Press(glm::vec2 at) {
        world.System<Input>().Push(InputEvent::Down(at));
        Step();
    }
    void Release(glm::vec2 at) {
        world.System<Input>().Push(InputEvent::Up(at));
        Step();
    }
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }
    Transform* canvasT() { return &canvas.transform(); }

    World world;
    GameObject& canvas = [this]() -> GameObject& {
        GameObject& go = world.CreateGameObject("Canvas");
        go.AddComponent<Canvas>();
        return go;
    }();
    // The canvas centre in pixels on the default screen.
    static constexpr glm::vec2 kCentre{540.0f, 960.0f};
};

}  // namespace engine::testing
