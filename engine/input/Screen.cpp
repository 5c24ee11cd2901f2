#include "engine/input/Screen.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {

int Screen::width() {
    const World* world = World::CurrentOrNull();
    const Input* input = world ? world->GetSystem<Input>() : nullptr;
    return input ? input->screenSize().x : kDefaultWidth;
}

int Screen::height() {
    const World* world = World::CurrentOrNull();
    const Input* input = world ? world->GetSystem<Input>() : nullptr;
    return input ? input->screenSize().y : kDefaultHeight;
}

void Screen::SetSize(int width, int height) {
    if (World* world = World::CurrentOrNull()) {
        world->System<Input>().SetScreenSize({width, height});
    }
}

}  // namespace engine
