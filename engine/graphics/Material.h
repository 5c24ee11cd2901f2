#pragma once
// Material: how a surface is shaded. Shared as an asset (std::shared_ptr); a renderer that has
// its colour changed by code works on its own copy (Renderer::material()).

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

enum class BlendMode {
    Opaque,       // depth-written, drawn front to back
    Transparent,  // alpha blended, drawn back to front after the opaque queue
    Additive,     // src * alpha + dst, drawn with the transparent queue
};

std::optional<BlendMode> ParseBlendMode(
    std::string_view name);  // "opaque", "transparent", "additive"
std::string_view BlendModeName(BlendMode mode);

class Material {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    std::string name;
    glm::vec4 color{1.0f};
    std::string texture;  // asset path without extension under assets/, empty: none
    BlendMode blend = BlendMode::Opaque;
    bool lit = true;           // one directional light plus hemisphere ambient; false: colour only
    bool doubleSided = false;  // no back-face culling
    glm::vec3 emission{0.0f};  // added after lighting

    // Draw order: lower first. Unset, it follows the blend mode.
    int renderQueue() const;
    void renderQueue(int value) { renderQueue_ = value; }
    bool transparent() const { return blend != BlendMode::Opaque; }

private:
    std::optional<int> renderQueue_;
};

}  // namespace engine
