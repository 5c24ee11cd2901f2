#pragma once
// AdManager: the game-side ad service between whoever wants an ad and the facade. It drops load
// requests while offline, sends one only when its kind is switched on and none of that kind is
// pending, keeps a readiness flag per kind that follows the facade's events, answers show
// requests from those flags, reloads a rewarded video after one was closed, and refreshes the
// flags when the application returns from the background. Created on first use; survives scene
// loads; subscribes to the facade in its start step and never unsubscribes.
//
// Before the start step the readiness table is empty: show requests take the not-ready path
// and HideBanner leaves the table alone.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "sdk/ads/AdEventHandler.h"

class AdEnvironment;

namespace engine {
template <class T>
class TypeBuilder;
}

class AdManager : public MonoSingleton<AdManager>, public AdEventHandler {
public:
    static constexpr const char* kTypeName = "AdManager";
    static void Reflect(engine::TypeBuilder<AdManager>&) {}

    enum class AdType : int { Banner = 0, Rewarded = 1, Interstitial = 2 };
    using Callback = std::function<void(bool)>;

    // Load requests sent and not settled yet (a kind may appear more than once; removal takes
    // the first), and the readiness table.
    std::vector<AdType> adRequests;
    std::map<AdType, bool> adStatus;

    // An editor run simulates a watched ad on the not-ready path; false in this build.
    static bool IsEditorRun() { return s_editorRun; }
    static void EditorRun(bool value);

    // The application's online state and ad switches; not owned, kept across worlds.
    static const AdEnvironment* Environment() { return s_environment; }
    static void Environment(const AdEnvironment* environment) { s_environment = environment; }

    void Initialize() {}  // creating the singleton through Instance() is all it takes
    void LoadBanner();
    void HideBanner();
    void LoadInterstitial();
    void ShowInterstitial(Callback callback);
    void LoadRewardedVideo();
    void ShowRewardedVideo(Callback grantCallback, Callback dismissCallback);
    void SetAttributionData(const std::string& adId);

    // The facade's events (AdEventHandler); clicks and shows change nothing here.
    void OnBannerReady(const std::string& networkName, double ecpm) override;
    void OnBannerFail(const std::string& error) override;
    void OnInterstitialReady(const std::string& networkName, double ecpm) override;
    void OnInterstitialFail(const std::string& error) override;
    void OnInterstitialFailToShow(const std::string& error) override;
    void OnInterstitialDismiss() override;
    void OnVideoReady(const std::string& networkName, double ecpm) override;
    void OnVideoFail(const std::string& errorMessage) override;
    void OnVideoFailToShow(const std::string& error) override;
    void OnVideoComplete() override;
    void OnVideoDismiss() override;

    void Start() override;
    void OnApplicationPause(bool paused) override;

    bool IsPending(AdType type) const;
    bool IsReady(AdType type) const;

private:
    static bool Online();
    static bool Enabled(AdType type);
    // Sends a load when online, the kind's switch is on and none of that kind is pending.
    template <class Send>
    void Request(AdType type, Send&& send);
    void Settle(AdType type);  // removes the first pending entry of that kind
    void SetStatus(AdType type, bool ready);
    void SettleClosedInterstitial();  // at its dismissal or failure to show

    static inline bool s_editorRun = false;
    static inline const AdEnvironment* s_environment = nullptr;
    bool interstitialShowing_ = false;  // shown through the facade, not closed yet
};
