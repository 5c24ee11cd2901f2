#pragma once
// What the data check read at start (the first scenes and every level template with what they
// name), held for the world's life: the first level load would otherwise free it as unused and
// read and check it all again while the player waits for the game's first frame.

#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {
class Template;
}

class CheckedData : public engine::WorldSystem {
public:
    using engine::WorldSystem::WorldSystem;

    std::vector<std::shared_ptr<const engine::Template>> templates;
};
