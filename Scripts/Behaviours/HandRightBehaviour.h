#pragma once
// The right hand of the animated construction: events of the hand clip whiten the blocks it
// holds, one after another.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"

class HandRightBehaviour : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<HandRightBehaviour>& type);

    void SetFirstStone();
    void SetSecondStone();
    void SetThirdStone();

private:
    void Whiten(const engine::Ref<engine::MeshRenderer>& stone) const;

    engine::Ref<engine::MeshRenderer> _firstStoneMeshRenderer;
    engine::Ref<engine::MeshRenderer> _secondStoneMeshRenderer;
    engine::Ref<engine::MeshRenderer> _thirdStoneMeshRenderer;
    std::shared_ptr<const engine::Material> _whiteMat;
};
