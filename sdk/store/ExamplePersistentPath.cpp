#include "sdk/store/ExamplePersistentPath.h"

#include <string>

#include "engine/system/Log.h"
#include "sdk/store/ExampleStoreSteps.h"

namespace Orvanta {

void ExamplePersistentPath::Start() {
    keppa = Keppa::PersistentPath(id, &ExampleStoreSteps::OnKeppaError);
    engine::Log::Info(std::to_string(ExampleStoreSteps::FillReadAndSave(*keppa)));
}

void ExamplePersistentPath::OnApplicationPause(bool paused) {
    if (paused && keppa) {
        keppa->Save();
    }
}

void ExamplePersistentPath::OnApplicationQuit() {
    if (keppa) {
        keppa->Save();
    }
}

}  // namespace Orvanta
