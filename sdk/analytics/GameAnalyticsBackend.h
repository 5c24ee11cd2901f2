#pragma once
// The game-analytics SDK as the analytics manager reaches it. It takes its keys from its own
// settings. Main thread only.

#include <string>

class GameAnalyticsBackend {
public:
    virtual ~GameAnalyticsBackend() = default;
    virtual void Initialize() = 0;
    virtual void NewDesignEvent(const std::string& eventName) = 0;
};
