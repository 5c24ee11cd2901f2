#pragma once
// Shows its object's axes in the debug view: forward blue, up green, right red, each `measure`
// long.

#include "engine/core/Component.h"
#include "engine/data/TypeBuilder.h"

class Origin : public engine::Component {
public:
    static constexpr const char* kTypeName = "Origin";
    static void Reflect(engine::TypeBuilder<Origin>& type);

    float measure = 1.0f;

    void LateUpdate() override;
};
