#include "engine/ui/UiSystem.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"

namespace engine {
namespace {

bool Deliverable(const Selectable& widget) {
    return widget.isActiveAndEnabled() && !widget.destroying() &&
           CanvasGroup::EffectiveInteractable(widget.gameObject());
}

bool UnderCanvas(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (o->GetComponent<Canvas>()) {
            return true;
        }
    }
    return false;
}

GameObject* FindUiObject(const GameObject& object, std::string_view name) {
    if (!object.activeInHierarchy()) {
        return nullptr;
    }
    if (object.name() == name && UnderCanvas(object)) {
        return const_cast<GameObject*>(&object);
    }
    for (const auto& child : object.children()) {
        if (GameObject* found = FindUiObject(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

UiSystem::UiSystem(World& world) : WorldSystem(world) {
    world.System<Input>().SetTapResolver([this](std::string_view name) { return CentreOf(name); });
}

GameObject* UiSystem::Raycast(glm::vec2 p) const {
    const std::vector<UiDrawItem> items = CollectUiDraws(world_, UiScreenSize(world_));
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->blocksRaycasts && it->rect.Contains(p)) {
            return &it->graphic->gameObject();
        }
    }
    return nullptr;
}

Selectable* UiSystem::WidgetOn(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent()) {
        if (Selectable* widget = o->GetComponent<Selectable>()) {
            return Deliverable(*widget) ? widget : nullptr;
        }
    }
    return nullptr;
}

std::optional<glm::vec2> UiSystem::CentreOf(std::string_view name) const {
    for (const Scene* scene : world_.scenes()) {
        for (const auto& root : scene->roots()) {
            if (GameObject* found = FindUiObject(*root, name)) {
                return PlaceUiObject(*found, UiScreenSize(world_)).rect.center();
            }
        }
    }
    return std::nullopt;
}

void UiSystem::RoutePointer() {
    const Input* input = world_.GetSystem<Input>();
    if (!input) {
        return;
    }
    const glm::vec2 p = input->pointerPosition();
    if (input->pointerWentUp()) {
        const Ref<Selectable> widget = pressed_;
        pressed_.reset();
        if (widget && widget->isActiveAndEnabled()) {
            PointerEventData data{p, pressPosition_, widget->gameObject(), Raycast(p)};
            widget->OnPointerUp(&data);
            // The up handler may have moved, hidden or destroyed things: hit-test again.
            if (widget) {
                GameObject* hit = Raycast(p);
                if (WidgetOn(hit) == widget.get()) {
                    data.hit = hit;
                    widget->OnPointerClick(&data);
                }
            }
        }
    }
    if (input->pointerWentDown()) {
        GameObject* hit = Raycast(p);
        Selectable* widget = WidgetOn(hit);
        pressOverUi_ = hit != nullptr && !(widget && widget->PassesPressToGame());
        pressPosition_ = p;
        pressed_ = widget;
        if (widget) {
            PointerEventData data{p, p, widget->gameObject(), hit};
            widget->OnPointerDown(&data);
        }
    }
}

}  // namespace engine
