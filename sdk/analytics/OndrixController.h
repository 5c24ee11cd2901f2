#pragma once
// Starts the live analytics component, if there is one.

#include <string>

#include "engine/core/Component.h"
#include "engine/data/TypeBuilder.h"

namespace Orvanta {

class OndrixController : public engine::Component {
public:
    static constexpr const char* kTypeName = "OndrixController";
    static void Reflect(engine::TypeBuilder<OndrixController>& type);

    void InitializeOndrix();
    void TrackEvent(const std::string&) {}
};

}  // namespace Orvanta
