#include "engine/ui/RectTransform.h"

#include <vector>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// The canvas that roots the object's UI tree: the topmost Canvas above or on it.
const GameObject* RootCanvasObject(const GameObject& object) {
    const GameObject* found = nullptr;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (o->GetComponent<Canvas>()) {
            found = o;
        }
    }
    return found;
}

}  // namespace

glm::vec2 UiScreenSize(const World& world) {
    if (const Input* input = world.GetSystem<Input>()) {
        return glm::vec2(input->screenSize());
    }
    return {static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight)};
}

namespace {

// From the canvas down to the object, one parent at a time (no list of the chain to build).
UiPlacement PlaceBelow(const GameObject& canvas, const GameObject& object, glm::vec2 screenSize) {
    if (&object == &canvas) {
        return PlaceCanvas(canvas, screenSize);
    }
    return PlaceUiChild(PlaceBelow(canvas, *object.parent(), screenSize), object);
}

}  // namespace

UiPlacement PlaceUiObject(const GameObject& object, glm::vec2 screenSize) {
    const GameObject* canvas = RootCanvasObject(object);
    if (!canvas) {
        return {};
    }
    return PlaceBelow(*canvas, object, screenSize);
}

UiPlacement PlaceCanvas(const GameObject& canvasObject, glm::vec2 screen) {
    const Canvas* canvas = canvasObject.GetComponent<Canvas>();
    const float k = canvas ? canvas->ScaleFactor(screen) : 1.0f;
    UiPlacement p;
    p.rect = {{0.0f, 0.0f}, screen};
    p.pivot = screen * 0.5f;
    p.scale = glm::vec2(k);
    p.underCanvas = true;
    return p;
}

UiPlacement PlaceUiChild(const UiPlacement& parent, const GameObject& object) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    const glm::vec2 anchorMin = rt ? rt->anchorMin : glm::vec2(0.0f);
    const glm::vec2 anchorMax = rt ? rt->anchorMax : glm::vec2(1.0f);
    const glm::vec2 pivot = rt ? rt->pivot : glm::vec2(0.5f);
    const glm::vec2 offset = rt ? rt->anchoredPosition : glm::vec2(0.0f);
    const glm::vec2 sizeDelta = rt ? rt->sizeDelta : glm::vec2(0.0f);

    const Transform& t = object.transform();
    const glm::vec2 ownScale(t.localScale().x, t.localScale().y);
    const glm::vec2 k = parent.scale;
    const glm::vec2 psize = parent.rect.size();
    const glm::vec2 aMin = parent.rect.min + anchorMin * psize;
    const glm::vec2 aMax = parent.rect.min + anchorMax * psize;
    const glm::vec2 size = (aMax - aMin) + sizeDelta * k;
    const glm::vec2 local(t.localPosition().x, t.localPosition().y);

    UiPlacement p;
    p.underCanvas = parent.underCanvas;
    p.scale = k * ownScale;
    p.pivot = aMin + (aMax - aMin) * pivot + (offset + local) * k;
    const glm::vec2 scaled = size * ownScale;
    const glm::vec2 a = p.pivot - pivot * scaled;
    const glm::vec2 b = p.pivot + (glm::vec2(1.0f) - pivot) * scaled;
    p.rect = {glm::min(a, b), glm::max(a, b)};  // a negative scale mirrors, never inverts
    return p;
}

void SetScreenPivot(GameObject& object, glm::vec2 p, glm::vec2 screenSize) {
    const UiPlacement now = PlaceUiObject(object, screenSize);
    if (!now.underCanvas || !object.parent()) {
        return;
    }
    // The pivot moves by localPosition × the parent's scale.
    const glm::vec2 ownScale(object.transform().localScale().x, object.transform().localScale().y);
    glm::vec2 k = now.scale;
    k.x = ownScale.x != 0.0f ? k.x / ownScale.x : 0.0f;
    k.y = ownScale.y != 0.0f ? k.y / ownScale.y : 0.0f;
    if (k.x == 0.0f || k.y == 0.0f) {
        return;
    }
    glm::vec3 local = object.transform().localPosition();
    local.x += (p.x - now.pivot.x) / k.x;
    local.y += (p.y - now.pivot.y) / k.y;
    object.transform().localPosition(local);
}

UiRect RectTransform::screenRect() const {
    return PlaceUiObject(gameObject(), UiScreenSize(world())).rect;
}

glm::vec2 RectTransform::screenPivot() const {
    return PlaceUiObject(gameObject(), UiScreenSize(world())).pivot;
}

}  // namespace engine
