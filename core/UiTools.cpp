#include "core/UiTools.h"

#include "core/CustomButton.h"
#include "engine/data/Resources.h"

std::shared_ptr<const engine::Material> UiTools::GrayScaleMat() {
    return engine::Resources::Load<engine::Material>("GrayScale");
}

std::shared_ptr<const engine::Material> UiTools::SpriteDefault() {
    return engine::Resources::Load<engine::Material>("SpriteDefault");
}

void UiTools::Activate(::CustomButton& customButton) {
    customButton.gameObject().SetActive(true);
}

void UiTools::SetState(::CustomButton& customButton, bool isEnabled) {
    customButton.SetEnabled(isEnabled);
    if (engine::Image* image = customButton.Image()) {
        image->material = isEnabled ? nullptr : GrayScaleMat();
    }
}

void UiTools::SetStatusOnFiredEvent(
    ::CustomButton&, const std::function<void(std::function<void(int)>)>& _eventManager,
    std::function<void(int)> action) {
    if (_eventManager) {
        _eventManager(std::move(action));
    }
}
