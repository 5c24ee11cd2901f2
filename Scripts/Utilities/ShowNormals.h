#pragma once
// Shows the normals of its object's mesh in the debug view: a red line from each vertex along
// its normal scaled by (nx, ny, nz). normal_length is the length of the first scaled normal,
// kept up to date every frame.

#include "engine/core/Component.h"
#include "engine/data/TypeBuilder.h"

class ShowNormals : public engine::Component {
public:
    static constexpr const char* kTypeName = "ShowNormals";
    static void Reflect(engine::TypeBuilder<ShowNormals>& type);

    float nx = 1.0f;
    float ny = 1.0f;
    float nz = 1.0f;
    float normal_length = 0.0f;

    void LateUpdate() override;
};
