#pragma once
// Moves its object (a camera view, the water in a hole: a part of a mini-game's template) slowly
// by an offset once play is over, so the ending keeps moving while the result and the finish
// panel's content are on their way. Each template says by how much and how long.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/data/TypeBuilder.h"

class EndingMove : public engine::Component {
public:
    static constexpr const char* kTypeName = "EndingMove";
    static void Reflect(engine::TypeBuilder<EndingMove>& type);

    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void PlayOver();

    glm::vec3 _offset{0.0f};  // world metres, reached at the end of the move
    float _seconds = 3.0f;

    glm::vec3 _from{0.0f};
    float _time = -1.0f;  // below 0: not moving
};
