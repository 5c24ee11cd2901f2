#pragma once
// One colourway of the survivor's parka: its mittens and sleeves, and the trim of cuffs and hood.

#include <string>

#include <glm/vec4.hpp>

namespace engine {
template <class S>
class StructBuilder;
}

struct Colourway {
    static void Reflect(engine::StructBuilder<Colourway>& s);

    std::string name;
    int price = 0;
    glm::vec4 parka{1.0f};
    glm::vec4 trim{1.0f};
};
