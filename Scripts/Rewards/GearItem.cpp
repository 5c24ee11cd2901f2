#include "Scripts/Rewards/GearItem.h"

#include "Scripts/Rewards/Colourway.h"
#include "engine/data/FieldCodecs.h"

void GearItem::Reflect(engine::TypeBuilder<GearItem>& type) {
    type.Field("handType", &GearItem::handType)
        .Field("Swatch", &GearItem::Swatch)
        .Field("TrimSwatch", &GearItem::TrimSwatch)
        .Field("Title", &GearItem::Title)
        .Field("Status", &GearItem::Status);
}

namespace {
const glm::vec4 kPlain{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kWorn{0.55f, 0.95f, 0.65f, 1.0f};
const glm::vec4 kRefused{1.0f, 0.45f, 0.42f, 1.0f};
}  // namespace

std::string GearItem::StatusText(const Colourway& colourway, State state, int shortBy) {
    switch (state) {
        case State::Worn:
            return "WORN";
        case State::Owned:
            return "WEAR";
        case State::Refused:
            return "NEED " + std::to_string(shortBy) + " MORE";
        case State::ForSale:
            break;
    }
    return colourway.price > 0 ? "\u25C6 " + std::to_string(colourway.price) : "FREE";
}

void GearItem::Show(const Colourway& colourway, State state, int shortBy) {
    _state = state;
    if (engine::Image* swatch = Swatch.get()) {
        swatch->color = colourway.parka;
    }
    if (engine::Image* trim = TrimSwatch.get()) {
        trim->color = colourway.trim;
    }
    if (engine::Text* title = Title.get()) {
        title->text = colourway.name;
    }
    if (engine::Text* status = Status.get()) {
        status->text = StatusText(colourway, state, shortBy);
        status->color = state == State::Worn ? kWorn : state == State::Refused ? kRefused : kPlain;
    }
}
