#include "sdk/store/ExampleStoreSteps.h"

#include "engine/system/Log.h"
#include "sdk/store/GameConfig.h"
#include "sdk/store/RecordRegistry.h"

namespace Orvanta {

int ExampleStoreSteps::FillReadAndSave(Keppa& keppa) {
    RecordRegistry::Global().Add<GameConfig>();
    keppa.Set<int>("someInteger", 5);
    auto config = std::make_shared<GameConfig>();
    config->someVersion = "5.5.5.5.5";
    keppa.Set("gameConfig", config);
    int someInteger = keppa.Get<int>("someInteger", 0);
    keppa.Get("gameConfig", std::make_shared<GameConfig>());
    keppa.Save();
    return someInteger;
}

void ExampleStoreSteps::OnKeppaError(KeppaError error) {
    engine::Log::Error(ToString(error));
}

}  // namespace Orvanta
