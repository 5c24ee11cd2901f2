#pragma once

#include "core/CustomBehaviour.h"

class DiamondManager : public CustomBehaviour {
public:
    static constexpr const char* kTypeName = "DiamondManager";
    static void Reflect(engine::TypeBuilder<DiamondManager>&) {}
    using CustomBehaviour::Initialize;
};
