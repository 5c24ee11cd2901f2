#include "sdk/ads/Kalder.h"

#include <stdexcept>

#include "engine/core/StaticResets.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "sdk/ads/DefaultMediation.h"
#include "sdk/analytics/Utilities.h"

void Kalder::Reflect(engine::TypeBuilder<Kalder>& type) {
    type.Field("kalderSettings", &Kalder::kalderSettings);
}

void Kalder::UseAdapter(AdapterFactory factory) {
    static const bool registered = [] {
        engine::StaticResets::Register([] { s_adapterFactory = nullptr; });
        return true;
    }();
    (void)registered;
    s_adapterFactory = std::move(factory);
}

IAdMediation* Kalder::adMediation() const {
    return dynamic_cast<IAdMediation*>(adMediation_.get());
}

void Kalder::Awake() {
    if (Kalder* live = s_instance.get(); live && live != this) {
        world().Destroy(&gameObject());
        return;
    }
    s_instance = this;
    world().DontDestroyOnLoad(gameObject());
}

void Kalder::OnDestroy() {
    if (s_instance.get() == this) {
        s_instance.reset();
    }
}

void Kalder::Start() {
    gameState_ = gameObject().AddComponent<GameStateWhileAd>();
    SetUpMediation();
}

void Kalder::SetUpMediation() {
    engine::Component* made = s_adapterFactory ? s_adapterFactory(gameObject())
                                               : &gameObject().AddComponent<DefaultMediation>();
    auto* adapter = dynamic_cast<IAdMediation*>(made);
    if (!adapter) {
        Orvanta::Utilities::Print(this, "Kalder : the adapter is not a mediation adapter");
        return;
    }
    adMediation_ = made;
    adapter->SetConfig(kalderSettings ? kalderSettings->admostSettings.get() : nullptr);
    Wire(*adapter);
}

void Kalder::Wire(IAdMediation& adapter) {
    MediationEvents& e = adapter.Events();
    e.IOnBannerReady.Subscribe(this, &Kalder::OnBannerReady);
    e.IOnBannerFail.Subscribe(this, &Kalder::OnBannerFail);
    e.IOnBannerClick.Subscribe(this, &Kalder::OnBannerClick);
    e.IOnInterstitialReady.Subscribe(this, &Kalder::OnInterstitialReady);
    e.IOnInterstitialFail.Subscribe(this, &Kalder::OnInterstitialFail);
    e.IOnInterstitialShow.Subscribe(this, &Kalder::OnInterstitialShow);
    e.IOnInterstitialFailToShow.Subscribe(this, &Kalder::OnInterstitialFailToShow);
    e.IOnInterstitialClick.Subscribe(this, &Kalder::OnInterstitialClick);
    e.IOnInterstitialDismiss.Subscribe(this, &Kalder::OnInterstitialDismiss);
    e.IOnInterstitialStatusChange.Subscribe(this, &AdEventHandler::OnInterstitialStatusChange);
    e.IOnRewardedReady.Subscribe(this, &Kalder::OnVideoReady);
    e.IOnRewardedFail.Subscribe(this, &Kalder::OnVideoFail);
    e.IOnRewardedShow.Subscribe(this, &Kalder::OnVideoShow);
    e.IOnRewardedClick.Subscribe(this, &Kalder::OnVideoClick);
    e.IOnRewardedDismiss.Subscribe(this, &Kalder::OnVideoDismiss);
    e.IOnRewardedComplete.Subscribe(this, &Kalder::OnVideoComplete);
    e.IOnRewardedFailToShow.Subscribe(this, &Kalder::OnVideoFailToShow);
}

// --- requests ----------------------------------------------------------------------------------

void Kalder::LoadBanner() {
    if (IAdMediation* adapter = adMediation()) {
        adapter->LoadBanner();
    }
}

void Kalder::HideBanner() {
    if (IAdMediation* adapter = adMediation()) {
        adapter->HideBanner();
    }
}

void Kalder::LoadInterstitial() {
    if (IAdMediation* adapter = adMediation()) {
        adapter->LoadInterstitial();
    }
}

void Kalder::ShowInterstitial(Callback callback) {
    interCallback = std::move(callback);
    if (IAdMediation* adapter = adMediation()) {
        adapter->ShowInterstitial();
    }
}

bool Kalder::IsInterstitialReady() {
    IAdMediation* adapter = adMediation();
    return adapter && adapter->IsInterstitialReady();
}

void Kalder::LoadRewardedVideo() {
    if (IAdMediation* adapter = adMediation()) {
        adapter->LoadRewarded();
    }
}

void Kalder::ShowRewardedVideo(Callback grantCallback, Callback dismissCallback) {
    rewardGrantedCallback = std::move(grantCallback);
    rewardDismissCallback = std::move(dismissCallback);
    if (IAdMediation* adapter = adMediation()) {
        adapter->ShowRewarded();
    }
}

bool Kalder::IsRewardedVideoReady() {
    IAdMediation* adapter = adMediation();
    return adapter && adapter->IsRewardedReady();
}

void Kalder::SetAttributionData(const std::string& adId) {
    try {
        if (IAdMediation* adapter = adMediation()) {
            adapter->SetAttributionData(adId);
        }
    } catch (const std::exception& failure) {
        Orvanta::Utilities::Print(this, failure.what());
    }
}

void Kalder::TrackIAPData(const std::string& transaction, const Orvanta::Decimal& localizedPrice,
                          const std::string& isoCurrencyCode,
                          const std::optional<std::vector<std::string>>& tags) {
    try {
        if (!tags) {
            throw std::invalid_argument("TrackIAPData: no tags");
        }
        std::string joined;
        for (const std::string& tag : *tags) {
            joined += (joined.empty() ? "" : ",") + tag;
        }
        Orvanta::Utilities::Print(this, "Transaction: " + transaction +
                                            " Price: " + localizedPrice.ToString() +
                                            " Iso: " + isoCurrencyCode + " Tags: " + joined);
        if (IAdMediation* adapter = adMediation()) {
            adapter->TrackIAPData(transaction, localizedPrice, isoCurrencyCode, tags);
        }
    } catch (const std::exception& failure) {
        Orvanta::Utilities::Print(this, failure.what());
    }
}

// --- the adapter's events ----------------------------------------------------------------------

void Kalder::Call(const Callback& callback, bool value) {
    if (callback) {
        // A copy: the callback may make a new show request, which replaces the stored one.
        const Callback keep = callback;
        keep(value);
    }
}

void Kalder::Pause() {
    if (GameStateWhileAd* state = gameState_.get()) {
        state->PauseGame();
    }
}

void Kalder::Resume() {
    if (GameStateWhileAd* state = gameState_.get()) {
        state->ResumeGame();
    }
}

void Kalder::OnBannerReady(const std::string& networkName, double ecpm) {
    KOnBannerReady.Raise(networkName, ecpm);
}

void Kalder::OnBannerFail(const std::string& error) {
    KOnBannerFail.Raise(error);
}

void Kalder::OnBannerClick(const std::string& networkName) {
    KOnBannerClick.Raise(networkName);
}

void Kalder::OnInterstitialReady(const std::string& networkName, double ecpm) {
    KOnInterstitialReady.Raise(networkName, ecpm);
}

// The full-screen kinds (interstitial, rewarded video) share the order of their handlers:
// the game state, then the stored callback, then the facade's event.
void Kalder::FailedToLoad(const Callback& callback, engine::Event<const std::string&>& event,
                          const std::string& error) {
    Call(callback, false);
    event.Raise(error);
}

void Kalder::Shown(engine::Event<>& event) {
    Pause();
    event.Raise();
}

void Kalder::FailedToShow(const Callback& callback, engine::Event<const std::string&>& event,
                          const std::string& error) {
    Resume();
    Call(callback, false);
    event.Raise(error);
}

void Kalder::Closed(const Callback& callback, engine::Event<>& event) {
    Resume();
    Call(callback, true);
    event.Raise();
}

void Kalder::OnInterstitialFail(const std::string& error) {
    FailedToLoad(interCallback, KOnInterstitialFail, error);
}

void Kalder::OnInterstitialShow() {
    Shown(KOnInterstitialShow);
}

void Kalder::OnInterstitialFailToShow(const std::string& error) {
    FailedToShow(interCallback, KOnInterstitialFailToShow, error);
}

void Kalder::OnInterstitialClick(const std::string& networkName) {
    KOnInterstitialClick.Raise(networkName);
}

void Kalder::OnInterstitialDismiss() {
    Closed(interCallback, KOnInterstitialDismiss);
}

void Kalder::OnVideoReady(const std::string& networkName, double ecpm) {
    KOnRewardedReady.Raise(networkName, ecpm);
}

void Kalder::OnVideoFail(const std::string& errorMessage) {
    FailedToLoad(rewardDismissCallback, KOnRewardedFail, errorMessage);
}

void Kalder::OnVideoShow() {
    Shown(KOnRewardedShow);
}

void Kalder::OnVideoFailToShow(const std::string& error) {
    FailedToShow(rewardDismissCallback, KOnRewardedFailToShow, error);
}

void Kalder::OnVideoClick(const std::string& networkName) {
    KOnRewardedClick.Raise(networkName);
}

void Kalder::OnVideoComplete() {
    Call(rewardGrantedCallback, true);
    KOnRewardedComplete.Raise();
}

void Kalder::OnVideoDismiss() {
    Closed(rewardDismissCallback, KOnRewardedDismiss);
}
