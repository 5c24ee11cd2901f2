#include "sdk/analytics/AnalyticsBackends.h"

#include <vector>

#include "sdk/analytics/AnalyticsLog.h"
#include "sdk/analytics/AppEventsBackend.h"
#include "sdk/analytics/AttributionBackend.h"
#include "sdk/analytics/GameAnalyticsBackend.h"

namespace {

// The embedded back-ends: no network, every call one line of the analytics log.

class LoggedGameAnalytics : public GameAnalyticsBackend {
public:
    void Initialize() override { AnalyticsLog::Current().Write(kName, "initialize"); }
    void NewDesignEvent(const std::string& eventName) override {
        AnalyticsLog::Current().Write(kName, eventName);
    }

private:
    static constexpr const char* kName = "game-analytics";
};

class LoggedAppEvents : public AppEventsBackend {
public:
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete) override {
        AnalyticsLog::Current().Write(kName, "initialize");
        initialized_ = true;
        if (onInitComplete) {
            onInitComplete();
        }
    }
    void ActivateApp() override { AnalyticsLog::Current().Write(kName, "activate_app"); }
    void LogAppEvent(const std::string& eventName) override {
        AnalyticsLog::Current().Write(kName, eventName);
    }

private:
    static constexpr const char* kName = "app-events";
    bool initialized_ = false;
};

class LoggedAttribution : public AttributionBackend {
public:
    // The app token is left out of the record: the line shows that a start happened.
    void Start(const AttributionConfig& config) override {
        AnalyticsLog::Current().Write(
            kName, "start",
            {{"environment",
              config.environment == AttributionEnvironment::Production ? "production" : "sandbox"},
             {"appTokenSet", !config.appToken.empty()}});
    }
    void TrackEvent(const AttributionEvent& event) override {
        std::vector<engine::TraceField> fields{{"token", event.token}};
        if (event.duration) {
            fields.emplace_back("duration", *event.duration);
        }
        AnalyticsLog::Current().Write(kName, event.name, fields);
    }

private:
    static constexpr const char* kName = "attribution";
};

AnalyticsBackends*& Installed() {
    static AnalyticsBackends* installed = nullptr;
    return installed;
}

}  // namespace

AnalyticsBackends& AnalyticsBackends::Embedded() {
    static LoggedGameAnalytics gameAnalytics;
    static LoggedAppEvents appEvents;
    static LoggedAttribution attribution;
    static AnalyticsBackends embedded{gameAnalytics, appEvents, attribution};
    return embedded;
}

AnalyticsBackends& AnalyticsBackends::Current() {
    return Installed() ? *Installed() : Embedded();
}

void AnalyticsBackends::SetCurrent(AnalyticsBackends* backends) {
    Installed() = backends;
}
