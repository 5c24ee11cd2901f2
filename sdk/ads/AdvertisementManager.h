#pragma once

#include "core/CustomBehaviour.h"

class AdvertisementManager : public CustomBehaviour {
public:
    static constexpr const char* kTypeName = "AdvertisementManager";
    static void Reflect(engine::TypeBuilder<AdvertisementManager>&) {}
    using CustomBehaviour::Initialize;
};
