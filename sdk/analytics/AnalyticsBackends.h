#pragma once
// The three analytics back-ends the game uses (application-wide). By default they are the
// embedded ones, which send nothing anywhere and write every call as a line to
// AnalyticsLog::Current(), so one can see what would leave the game. A platform or a test
// installs others with SetCurrent. Main thread only.

class GameAnalyticsBackend;
class AppEventsBackend;
class AttributionBackend;

struct AnalyticsBackends {
    GameAnalyticsBackend& gameAnalytics;
    AppEventsBackend& appEvents;
    AttributionBackend& attribution;

    static AnalyticsBackends& Current();
    static void SetCurrent(AnalyticsBackends* backends);  // not owned; nullptr: the embedded ones
    static AnalyticsBackends& Embedded();
};
