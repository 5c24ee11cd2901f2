#pragma once
// The application-wide singleton: opens the AppSettings store and copies the ad switches from
// it, checks every 2 seconds whether the device is online, and saves the store synchronously
// when the application is paused or quits. Created on first use; survives scene loads.

#include <memory>

#include "app/startup/AppState.h"
#include "core/MonoSingleton.h"
#include "sdk/store/Keppa.h"

namespace engine {
template <class T>
class TypeBuilder;
}

class AppManager : public MonoSingleton<AppManager> {
public:
    static constexpr const char* kTypeName = "AppManager";
    static constexpr float kNetworkCheckSeconds = 2.0f;
    static void Reflect(engine::TypeBuilder<AppManager>&) {}

    AppState State = AppState::ONLINE;  // before the first check: online
    // The application settings store; opened by Initialize.
    static inline std::shared_ptr<Orvanta::Keppa> Config;

    // Opens AppSettings.keppa in the data folder (missing: empty; corrupt: empty and one
    // CorruptedFile report) and reads the three switches. Again: reopens and rereads.
    void Initialize();

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static void OnKeppaError(Orvanta::KeppaError error);
    static bool ReadSwitch(const char* key);
    void CheckNetworkState();
    void Save();
};
