#include "core/Utilities.h"

#include "engine/ui/CanvasGroup.h"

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
