#pragma once
// The lighter: eases towards the last touched point on the face, staying back along its own
// facing so that the flame, not the body, reaches the face, and melts the ice its flame touches.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/Collider.h"

class Lighter : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Lighter>& type);

    // One ice piece has melted away; each piece is reported once.
    engine::Event<> OnIceHeated;

    // Lights the flame at the first call; the flame stays lit.
    void MoveLighter(const glm::vec3& position);

    const glm::vec3& desiredPosition() const { return _desiredPosition; }
    bool isInitialized() const { return _isInitialized; }
    float minusMultiplier() const { return _minusMultiplier; }
    engine::Transform* heatTransform() const { return _heatTransform.get(); }
    engine::GameObject* fireParticle() const { return _fireParticle.get(); }

    void Update() override;

private:
    void Follow(float dt);
    void Heat(float dt);
    void Melt(engine::GameObject& ice);

    float _minusMultiplier = 0.0f;
    engine::Ref<engine::Transform> _heatTransform;
    engine::Ref<engine::GameObject> _fireParticle;
    std::vector<engine::Ref<engine::Collider>> _touching;  // this frame's, kept for its storage
    glm::vec3 _desiredPosition{0.0f};
    bool _isInitialized = false;
};
