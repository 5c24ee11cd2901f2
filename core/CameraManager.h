#pragma once

#include "core/CustomBehaviour.h"

class CameraManager : public CustomBehaviour {
public:
    static constexpr const char* kTypeName = "CameraManager";
    using CustomBehaviour::Initialize;
    // Kept for callers; the game has no camera shake.
    void CameraShake(float /*delay*/, float /*duration*/) {}
};
