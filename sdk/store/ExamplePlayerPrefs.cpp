#include "sdk/store/ExamplePlayerPrefs.h"

#include "sdk/store/ExampleStoreSteps.h"

namespace Orvanta {

void ExamplePlayerPrefs::Start() {
    keppa = Keppa::PlayerPrefs(id, &ExampleStoreSteps::OnKeppaError);
    ExampleStoreSteps::FillReadAndSave(*keppa);
}

void ExamplePlayerPrefs::OnApplicationPause(bool paused) {
    if (paused && keppa) {
        keppa->Save();
    }
}

void ExamplePlayerPrefs::OnApplicationQuit() {
    if (keppa) {
        keppa->Save();
    }
}

}  // namespace Orvanta
