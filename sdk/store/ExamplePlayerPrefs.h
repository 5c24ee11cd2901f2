#pragma once

#include <memory>
#include <string>

#include "sdk/store/KeppaPlayerPrefs.h"

namespace Orvanta {

// Example of a store kept with Keppa::PlayerPrefs. Written as a plain class with the steps of a
// scene component; the game's component wrapper calls Start, OnApplicationPause and
// OnApplicationQuit.
class ExamplePlayerPrefs {
public:
    std::string id = "myPrefs";
    std::shared_ptr<KeppaPlayerPrefs> keppa;

    void Start();
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
};

}  // namespace Orvanta
