#include "core/AmountDisplay.h"

#include <cstdlib>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"

void AmountDisplay::Reflect(engine::TypeBuilder<AmountDisplay>& type) {
    type.Field("textComp", &AmountDisplay::textComp);
}

void AmountDisplay::Initialize(::GameManager* gameManager) {
    CustomBehaviour::Initialize(gameManager);
    textComp = gameObject().GetComponent<engine::Text>();
    _events = gameManager ? gameManager->EventManager : nullptr;
    if (EventManager* events = _events.get()) {
        events->OnChangeDiamondAmount.Subscribe(this, &AmountDisplay::ShowAmount);
    }
}

void AmountDisplay::OnDestroy() {
    if (EventManager* events = _events.get()) {
        events->OnChangeDiamondAmount.Unsubscribe(this, &AmountDisplay::ShowAmount);
    }
}

void AmountDisplay::ShowAmount(int amount) {
    if (engine::Text* text = textComp.get()) {
        text->text = Format(amount);
    }
}

std::string AmountDisplay::Format(int amount) {
    if (amount == 0) {
        return {};
    }
    // Through long long, so the most negative int has a magnitude.
    const long long value = amount;
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(digits[i]);
    }
    return value < 0 ? "-" + out : out;
}
