#pragma once
// The colourways of the survivor's parka, worn by CurrentHandType (1, the first, when absent or
// unknown). What wears them is found by material, not by mesh or name: every renderer below the
// survivor whose shared material is one of the parka's or the trim's takes the worn colours. The
// survivor is the figure of the first screen and every mini-game as it is made (one that builds
// parts a frame later is tinted again then); both again when the choice changes. Scenery that
// shares the parka's cloth (the tent) keeps its own colour.

#include <memory>
#include <vector>

#include "Scripts/Rewards/Colourway.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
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

    engine::Ref<engine::GameObject> figure;
    // Hand type n wears entry n - 1.
    std::vector<Colourway> colourways;
    std::vector<std::shared_ptr<const engine::Material>> parkaMaterials;
    std::vector<std::shared_ptr<const engine::Material>> trimMaterials;

    const Colourway* Find(int handType) const;
    const Colourway* Worn() const;

    // The figure and the mini-game in play.
    void TintSurvivor();
    void Tint(engine::GameObject& root);

    void Start() override;
    void OnDestroy() override;

private:
    void Tint(engine::Renderer& renderer, const Colourway& worn) const;
    void SurvivorGameInstantiated(const GameArea& area, engine::GameObject& survivorGame);
    engine::Co TintAgainCo(engine::Ref<engine::GameObject> survivorGame);

    engine::Ref<engine::GameObject> _survivorGame;
};
