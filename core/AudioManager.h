#pragma once

#include "core/CustomBehaviour.h"

class AudioManager : public CustomBehaviour {
public:
    static constexpr const char* kTypeName = "AudioManager";
    static void Reflect(engine::TypeBuilder<AudioManager>&) {}
    using CustomBehaviour::Initialize;
};
