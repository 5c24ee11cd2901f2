#pragma once
// The colourways of the survivor's parka, worn by CurrentHandType (1, the first, when absent or
// unknown). What wears them is found by material, not by mesh or name: every renderer whose
// shared material is one of the parka's or the trim's takes the worn colours, on the figure of
// the first screen and on every mini-game as it is made (one that builds parts a frame later is
// tinted again then), and the whole scene again when the choice changes.

#include <memory>
#include <vector>

#include "Scripts/Rewards/Colourway.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/graphics/Material.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
class Renderer;
}  // namespace engine
class GameArea;

class GearColourways : public engine::Component {
public:
    static constexpr const char* kTypeName = "GearColourways";
    static void Reflect(engine::TypeBuilder<GearColourways>& type);

    // Hand type n wears entry n - 1.
    std::vector<Colourway> colourways;
    std::vector<std::shared_ptr<const engine::Material>> parkaMaterials;
    std::vector<std::shared_ptr<const engine::Material>> trimMaterials;

    const Colourway* Find(int handType) const;
    const Colourway* Worn() const;

    void TintScene();
    void Tint(engine::GameObject& root);

    void Start() override;
    void OnDestroy() override;

private:
    void Tint(engine::Renderer& renderer, const Colourway& worn) const;
    void SurvivorGameInstantiated(const GameArea& area, engine::GameObject& survivorGame);
    engine::Co TintAgainCo(engine::Ref<engine::GameObject> survivorGame);
};
