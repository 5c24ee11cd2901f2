#pragma once
// The attribution SDK as the analytics manager reaches it: started once per game scene with a
// configuration, then handed one event per token. Callbacks come back on the main thread.

#include <functional>
#include <optional>
#include <string>

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    bool allowSuppressLogLevel = false;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool launchDeferredDeeplink = false;
    // Called with the address of a deferred deep link; registered under callbackReceiverName.
    std::function<void(const std::string& deeplinkURL)> deferredDeeplinkDelegate;
    std::string callbackReceiverName;
};

struct AttributionEvent {
    std::string token;  // what the SDK is given: no revenue, no parameters, no receipt
    // What the token stands for and how long the level ran, for the record of what was sent.
    std::string name;
    std::optional<double> duration;
};

class AttributionBackend {
public:
    virtual ~AttributionBackend() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
};
