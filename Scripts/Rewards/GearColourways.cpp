#include "Scripts/Rewards/GearColourways.h"

#include <algorithm>

#include "Scripts/Behaviours/GameArea.h"
#include "Scripts/Data/PlayerData.h"
#include "engine/core/Coroutines.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "engine/graphics/Renderer.h"

void Colourway::Reflect(engine::StructBuilder<Colourway>& s) {
    s.Field("name", &Colourway::name)
        .Field("price", &Colourway::price)
        .Field("parka", &Colourway::parka)
        .Field("trim", &Colourway::trim);
}

void GearColourways::Reflect(engine::TypeBuilder<GearColourways>& type) {
    type.Field("figure", &GearColourways::figure)
        .Field("colourways", &GearColourways::colourways)
        .Field("parkaMaterials", &GearColourways::parkaMaterials)
        .Field("trimMaterials", &GearColourways::trimMaterials);
}

const Colourway* GearColourways::Find(int handType) const {
    if (handType < 1 || handType > static_cast<int>(colourways.size())) {
        return nullptr;
    }
    return &colourways[static_cast<std::size_t>(handType - 1)];
}

const Colourway* GearColourways::Worn() const {
    const Colourway* worn = Find(PlayerData::CurrentHandType());
    return worn ? worn : Find(1);
}

void GearColourways::Start() {
    GameArea::OnSurvivorGameInstantiated.Subscribe(this, &GearColourways::SurvivorGameInstantiated);
    TintSurvivor();
}

void GearColourways::OnDestroy() {
    GameArea::OnSurvivorGameInstantiated.Unsubscribe(this,
                                                     &GearColourways::SurvivorGameInstantiated);
}

void GearColourways::TintSurvivor() {
    for (const engine::Ref<engine::GameObject>& ref : {figure, _survivorGame}) {
        if (engine::GameObject* root = ref.get()) {
            Tint(*root);
        }
    }
}

void GearColourways::Tint(engine::GameObject& root) {
    const Colourway* worn = Worn();
    if (!worn) {
        return;
    }
    for (engine::Renderer* renderer : root.GetComponentsInChildren<engine::Renderer>(true)) {
        Tint(*renderer, *worn);
    }
}

void GearColourways::Tint(engine::Renderer& renderer, const Colourway& worn) const {
    const std::shared_ptr<const engine::Material>& shared = renderer.sharedMaterial();
    if (!shared) {
        return;
    }
    auto holds = [&shared](const auto& list) {
        return std::find(list.begin(), list.end(), shared) != list.end();
    };
    glm::vec4 colour;
    if (holds(parkaMaterials)) {
        colour = worn.parka;
    } else if (holds(trimMaterials)) {
        colour = worn.trim;
    } else {
        return;
    }
    if (colour == shared->color) {
        // The material's own colours: back to the shared asset rather than a copy of it.
        if (renderer.hasMaterialInstance()) {
            renderer.sharedMaterial(shared);
        }
        return;
    }
    renderer.material()->color = colour;
}

void GearColourways::SurvivorGameInstantiated(const GameArea&, engine::GameObject& survivorGame) {
    _survivorGame = survivorGame;
    Tint(survivorGame);
    StartCoroutine(TintAgainCo(engine::Ref<engine::GameObject>(survivorGame)));
}

// A mini-game initialises a frame after it is made, and some make parts of the survivor then.
engine::Co GearColourways::TintAgainCo(engine::Ref<engine::GameObject> survivorGame) {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (engine::GameObject* game = survivorGame.get()) {
        Tint(*game);
    }
}
