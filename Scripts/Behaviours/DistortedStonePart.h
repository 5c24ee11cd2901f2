#pragma once
// A piece of snow that, once told it is polished, morphs through its blend shape 0 from 0 to
// 100 in 2 s and stays there. Polish() is bound in the scene (a clip event).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

class DistortedStonePart : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DistortedStonePart>& type);

    void Polish();

    bool isPolished() const { return _isPolished; }
    float blendValue() const { return _blendValue; }

    void Update() override;

private:
    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    float _blendValue = 0.0f;
    bool _isPolished = false;
};
