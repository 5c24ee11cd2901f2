#pragma once
// Kalder: the one ad facade, on the persistent SDK object. It attaches a mediation adapter to
// its own object, forwards requests to it, keeps the callbacks of the last show request of each
// kind, pauses the game while a full-screen ad is on screen (GameStateWhileAd) and turns the
// adapter's seventeen events into its own.
//
// Each adapter handler works in this order: the game state (pause or resume), then the stored
// callback (only when one is stored), then the facade's event. Stored callbacks are replaced by
// the next show request of their kind and never cleared, so a later load failure still reaches
// the callback of the last show. Requests made before the start step, when no adapter is
// attached yet, are dropped.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "sdk/ads/AdEventHandler.h"
#include "sdk/ads/GameStateWhileAd.h"
#include "sdk/ads/IAdMediation.h"
#include "sdk/ads/KalderSettings.h"

namespace engine {
template <class T>
class TypeBuilder;
}

class Kalder : public engine::Component, public AdEventHandler {
public:
    static constexpr const char* kTypeName = "Kalder";
    static void Reflect(engine::TypeBuilder<Kalder>& type);

    using Callback = std::function<void(bool)>;
    // Makes the adapter on the facade's object; DefaultMediation unless a test chose another.
    using AdapterFactory = std::function<engine::Component*(engine::GameObject&)>;
    static void UseAdapter(AdapterFactory factory);

    // The one live facade; nullptr before the SDK object exists.
    static Kalder* Instance() { return s_instance.get(); }

    std::shared_ptr<const KalderSettings> kalderSettings;
    Callback interCallback;
    Callback rewardGrantedCallback;
    Callback rewardDismissCallback;

    IAdMediation* adMediation() const;
    GameStateWhileAd* gameState() const { return gameState_.get(); }

    // The facade's events, for the game side.
    engine::Event<const std::string&, double> KOnBannerReady;
    engine::Event<const std::string&> KOnBannerFail;
    engine::Event<const std::string&> KOnBannerClick;
    engine::Event<const std::string&, double> KOnInterstitialReady;
    engine::Event<const std::string&> KOnInterstitialFail;
    engine::Event<> KOnInterstitialShow;
    engine::Event<const std::string&> KOnInterstitialFailToShow;
    engine::Event<const std::string&> KOnInterstitialClick;
    engine::Event<> KOnInterstitialDismiss;
    engine::Event<int>
        KOnInterstitialStatusChange;  // nothing raises it: the status goes no further
    engine::Event<const std::string&, double> KOnRewardedReady;
    engine::Event<const std::string&> KOnRewardedFail;
    engine::Event<> KOnRewardedShow;
    engine::Event<const std::string&> KOnRewardedFailToShow;
    engine::Event<const std::string&> KOnRewardedClick;
    engine::Event<> KOnRewardedComplete;
    engine::Event<> KOnRewardedDismiss;

    // Requests.
    void LoadBanner();
    void HideBanner();
    void LoadInterstitial();
    void ShowInterstitial(Callback callback);
    bool IsInterstitialReady();
    void LoadRewardedVideo();
    void ShowRewardedVideo(Callback grantCallback, Callback dismissCallback);
    bool IsRewardedVideoReady();
    void SetAttributionData(const std::string& adId);
    void TrackIAPData(const std::string& transaction, const Orvanta::Decimal& localizedPrice,
                      const std::string& isoCurrencyCode,
                      const std::optional<std::vector<std::string>>& tags);
    // Attaches and wires a further adapter; the earlier one stays attached and subscribed.
    void SetUpMediation();

    // The adapter's events (AdEventHandler).
    void OnBannerReady(const std::string& networkName, double ecpm) override;
    void OnBannerFail(const std::string& error) override;
    void OnBannerClick(const std::string& networkName) override;
    void OnInterstitialReady(const std::string& networkName, double ecpm) override;
    void OnInterstitialFail(const std::string& error) override;
    void OnInterstitialShow() override;
    void OnInterstitialFailToShow(const std::string& error) override;
    void OnInterstitialClick(const std::string& networkName) override;
    void OnInterstitialDismiss() override;
    void OnVideoReady(const std::string& networkName, double ecpm) override;
    void OnVideoFail(const std::string& errorMessage) override;
    void OnVideoShow() override;
    void OnVideoFailToShow(const std::string& error) override;
    void OnVideoClick(const std::string& networkName) override;
    void OnVideoComplete() override;
    void OnVideoDismiss() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void Call(const Callback& callback, bool value);
    void Pause();
    void Resume();
    static void FailedToLoad(const Callback& callback, engine::Event<const std::string&>& event,
                             const std::string& error);
    void Shown(engine::Event<>& event);
    void FailedToShow(const Callback& callback, engine::Event<const std::string&>& event,
                      const std::string& error);
    void Closed(const Callback& callback, engine::Event<>& event);
    void Wire(IAdMediation& adapter);

    static inline engine::Ref<Kalder> s_instance;
    static inline AdapterFactory s_adapterFactory;
    engine::Ref<engine::Component> adMediation_;
    engine::Ref<GameStateWhileAd> gameState_;
};
