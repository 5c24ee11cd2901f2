#include "tests/Scripts/Behaviours/BearSkinningSurvivor/BearFixture.h"

#include "Scripts/Behaviours/BearSkinningSurvivor/BearSkinningSurvivorTypes.h"
#include "core/InputController.h"
#include "engine/data/CoreTypes.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/motion/MotionTypes.h"
#include "engine/physics/PhysicsTypes.h"

BearFixture::BearFixture() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    engine::RegisterCoreTypes(registry);
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterGraphicsTypes(registry);
    engine::RegisterMotionTypes(registry);
    RegisterBearSkinningSurvivorTypes(registry);
    engine::Resources::SetRoot(FF_ASSETS_DIR);
}

engine::GameObject& BearFixture::Make(const std::string& json) {
    auto file = engine::Template::Parse(json, "Fixture.json");
    EXPECT_TRUE(file && file->problems().empty());
    return engine::Instantiate(*file);
}

void BearFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world.Step(kDt);
        clock_ += kDt;
    }
}

void BearFixture::Press() {
    InputController::OnPressPerformed.Raise();
}

void BearFixture::Release() {
    InputController::OnPressCancelled.Raise();
}
