#pragma once
// The SDK's analytics component: one lives for the whole application; a second one removes
// its own object. It sends nothing itself.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"

namespace Orvanta {

struct OndrixSettings;

class Ondrix : public engine::Component {
public:
    static constexpr const char* kTypeName = "Ondrix";
    static void Reflect(engine::TypeBuilder<Ondrix>& type);

    static Ondrix* Instance() { return instance_.get(); }

    std::shared_ptr<const OndrixSettings> settings;

    void Initialize() {}
    void Awake() override;

private:
    static engine::Ref<Ondrix> instance_;
};

}  // namespace Orvanta
