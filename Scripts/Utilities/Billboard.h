#pragma once
// Turns its object every frame to look at (−x, its own height, −z), where (x, y, z) is the main
// camera's position.

#include "core/CustomBehaviour.h"

class Billboard : public CustomBehaviour {
public:
    static constexpr const char* kTypeName = "Billboard";

    void Update() override;
};
