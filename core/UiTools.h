#pragma once
// Small operations on buttons that the panels share, and the two UI materials.

#include <functional>
#include <memory>

#include "engine/graphics/Material.h"

class CustomButton;

class UiTools {
public:
    // Loaded from Resources on every read.
    static std::shared_ptr<const engine::Material> GrayScaleMat();
    static std::shared_ptr<const engine::Material> SpriteDefault();

    static void Activate(::CustomButton& customButton);
    // Enables or disables the button and shows it in colour or grey.
    static void SetState(::CustomButton& customButton, bool isEnabled);
    // Registers action through the given registration operation.
    static void SetStatusOnFiredEvent(
        ::CustomButton& customButton,
        const std::function<void(std::function<void(int)>)>& _eventManager,
        std::function<void(int)> action);
};
