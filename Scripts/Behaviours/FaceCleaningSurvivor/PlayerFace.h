#pragma once
// The frozen face: counts the ice pieces still on it, says when it is clean enough (11 pieces
// or fewer left, and again for every piece after that) and then smiles, the ice still on it
// melting away as the smile opens.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

class PlayerFace : public engine::Component {
public:
    static constexpr int kCleanCount = 11;

    static void Reflect(engine::TypeBuilder<PlayerFace>& type);

    engine::Event<> OnIceHeated;
    // Every melted piece, with the number still on the face; raised before OnIceHeated.
    engine::Event<int> OnIceMelted;
    // The first Smile() only.
    engine::Event<> OnSmileStarted;

    void Initialize();
    void IceHeated();
    void Smile();

    int iceCount() const { return _iceCount; }
    bool isSmiling() const { return _isSmiling; }
    float blendValue() const { return _blendValue; }
    const std::vector<engine::Ref<engine::GameObject>>& ices() const { return _ices; }

    void Update() override;

private:
    std::vector<engine::Ref<engine::GameObject>> _ices;
    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    bool _isSmiling = false;
    int _iceCount = 0;
    float _blendValue = 0.0f;
    float _thawLeft = 0.0f;  // seconds until the last ice is gone

    void ThawRest(float dt);
};
