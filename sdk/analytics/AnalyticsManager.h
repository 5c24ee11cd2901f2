#pragma once

#include "core/CustomBehaviour.h"

class AnalyticsManager : public CustomBehaviour {
public:
    static constexpr const char* kTypeName = "AnalyticsManager";
    static void Reflect(engine::TypeBuilder<AnalyticsManager>&) {}
    using CustomBehaviour::Initialize;
};
