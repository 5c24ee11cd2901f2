#pragma once

#include <memory>
#include <string>

#include "sdk/store/KeppaPersistentPath.h"

namespace Orvanta {

// Example of a store kept with Keppa::PersistentPath. Written as a plain class with the steps of a
// scene component; the game's component wrapper calls Start, OnApplicationPause and
// OnApplicationQuit.
class ExamplePersistentPath {
public:
    std::string id = "myPersistentPath";
    std::shared_ptr<KeppaPersistentPath> keppa;

    void Start();
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
};

}  // namespace Orvanta
