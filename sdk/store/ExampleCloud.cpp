#include "sdk/store/ExampleCloud.h"

#include <chrono>

#include "engine/system/Log.h"
#include "sdk/store/ExampleStoreSteps.h"

namespace Orvanta {

void ExampleCloud::Start() {
    opening_ = Keppa::Cloud(id, &ExampleStoreSteps::OnKeppaError, &ExampleCloud::DownloadKeppa);
}

void ExampleCloud::Update() {
    if (keppa || !opening_.valid() ||
        opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    try {
        keppa = opening_.get();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Keppa : Cloud store failed: ") + error.what());
        opening_ = {};
        return;
    }
    ExampleStoreSteps::FillReadAndSave(*keppa);
}

void ExampleCloud::OnApplicationPause(bool paused) {
    if (paused && keppa) {
        keppa->Save();
    }
}

void ExampleCloud::OnApplicationQuit() {
    if (keppa) {
        keppa->Save();
    }
}

void ExampleCloud::DownloadKeppa(Keppa::DownloadCallback) {}

}  // namespace Orvanta
