#pragma once

#include <future>
#include <memory>
#include <string>

#include "sdk/store/Keppa.h"

namespace Orvanta {

// Example of a cloud store. Written as a plain class with the steps of a scene component:
// Start opens the store; Update, once per frame, waits for it and then fills, reads and saves
// it (the store's task completes only when the download hands over its bytes).
class ExampleCloud {
public:
    std::string id = "myCloud";
    std::shared_ptr<Keppa> keppa;

    void Start();
    void Update();
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    // The download function: a placeholder that never calls its callback.
    static void DownloadKeppa(Keppa::DownloadCallback onDownloaded);

private:
    std::shared_future<std::shared_ptr<Keppa>> opening_;
};

}  // namespace Orvanta
