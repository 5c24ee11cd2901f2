#pragma once
// Project physics settings: the layer names, which layer pairs collide, and gravity.
// Stored in Settings/Physics.json under the assets root:
//   { "gravity": [0, -9.81, 0],
//     "layers": ["Default", "TransparentFX", ...],          // index = layer number
//     "ignoreCollisions": [["ice", "FaceCollider"], ...] }  // pairs that pass through

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class PhysicsSettings {
public:
    static constexpr int kMaxLayers = 32;

    // Default layers, everything colliding with everything.
    PhysicsSettings();

    // Reads a settings file; on a missing or broken file logs an error and returns the defaults.
    static PhysicsSettings Load(const std::string& path);
    static std::string DefaultPath();

    // The settings the program runs with (loaded from DefaultPath() on first use).
    static const PhysicsSettings& Active();
    static void SetActive(PhysicsSettings settings);

    const std::vector<std::string>& layers() const { return layers_; }
    int NameToLayer(std::string_view name) const;
    std::string LayerToName(int layer) const;
    // Appends a layer (or returns the existing one); -1 when all 32 are taken.
    int AddLayer(std::string name);

    bool Collides(int a, int b) const;
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    // The layers that layer collides with, as a bit mask.
    std::uint32_t CollisionMask(int layer) const;

    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

private:
    std::vector<std::string> layers_;
    std::array<std::uint32_t, kMaxLayers> masks_{};
};

}  // namespace engine
