#pragma once
// One colourway's button in the wardrobe: its swatches, its name, and a line that gives the
// price, or says that it is worn or owned, or why it cannot be bought.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T>
class TypeBuilder;
}
struct Colourway;

class GearItem : public engine::Component {
public:
    static constexpr const char* kTypeName = "GearItem";
    static void Reflect(engine::TypeBuilder<GearItem>& type);

    enum class State { ForSale, Owned, Worn, Refused };

    int handType = 1;
    engine::Ref<engine::Image> Swatch;
    engine::Ref<engine::Image> TrimSwatch;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Status;

    // shortBy: how many diamonds a refused purchase lacks.
    void Show(const Colourway& colourway, State state, int shortBy = 0);
    State state() const { return _state; }

    static std::string StatusText(const Colourway& colourway, State state, int shortBy);

private:
    State _state = State::ForSale;
};
