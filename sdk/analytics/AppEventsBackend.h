#pragma once
// The social-network app-events SDK as the analytics manager reaches it. Callbacks come back on
// the main thread.

#include <functional>
#include <string>

class AppEventsBackend {
public:
    virtual ~AppEventsBackend() = default;
    virtual bool IsInitialized() const = 0;
    // Calls onInitComplete once the SDK is ready.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    // Reports an app launch.
    virtual void ActivateApp() = 0;
    // An app event with no value and no parameters.
    virtual void LogAppEvent(const std::string& eventName) = 0;
};
