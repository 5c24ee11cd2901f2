#include "sdk/ads/AdTypes.h"

#include <memory>

#include "engine/data/FieldCodecs.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "engine/system/Log.h"
#include "sdk/ads/AdControls.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AdManagerExample.h"
#include "sdk/ads/DefaultMediation.h"
#include "sdk/ads/GameStateWhileAd.h"
#include "sdk/ads/Kalder.h"
#include "sdk/ads/KalderSettings.h"

void AdmostSettings::Reflect(engine::StructBuilder<AdmostSettings>& s) {
    s.Field("ApplicationIdIOS", &AdmostSettings::ApplicationIdIOS)
        .Field("BannerIdIOS", &AdmostSettings::BannerIdIOS)
        .Field("InterstitialIdIOS", &AdmostSettings::InterstitialIdIOS)
        .Field("RewardedVideoIdIOS", &AdmostSettings::RewardedVideoIdIOS)
        .Field("ApplicationIdAndroid", &AdmostSettings::ApplicationIdAndroid)
        .Field("BannerIdAndroid", &AdmostSettings::BannerIdAndroid)
        .Field("InterstitialIdAndroid", &AdmostSettings::InterstitialIdAndroid)
        .Field("RewardedVideoIdAndroid", &AdmostSettings::RewardedVideoIdAndroid);
}

void AppLovinMaxSettings::Reflect(engine::StructBuilder<AppLovinMaxSettings>& s) {
    s.Field("AppLovinSDKKey", &AppLovinMaxSettings::AppLovinSDKKey)
        .Field("BannerIdIOS", &AppLovinMaxSettings::BannerIdIOS)
        .Field("InterstitialIdIOS", &AppLovinMaxSettings::InterstitialIdIOS)
        .Field("RewardedVideoIdIOS", &AppLovinMaxSettings::RewardedVideoIdIOS)
        .Field("BannerIdAndroid", &AppLovinMaxSettings::BannerIdAndroid)
        .Field("InterstitialIdAndroid", &AppLovinMaxSettings::InterstitialIdAndroid)
        .Field("RewardedVideoIdAndroid", &AppLovinMaxSettings::RewardedVideoIdAndroid);
}

void IronSourceSettings::Reflect(engine::StructBuilder<IronSourceSettings>& s) {
    s.Field("ApplicationIdIOS", &IronSourceSettings::ApplicationIdIOS)
        .Field("ApplicationIdAndroid", &IronSourceSettings::ApplicationIdAndroid);
}

void MoPubSettings::Reflect(engine::StructBuilder<MoPubSettings>& s) {
    s.Field("bannerIdIOS", &MoPubSettings::bannerIdIOS)
        .Field("interstitialIdIOS", &MoPubSettings::interstitialIdIOS)
        .Field("rewardedVideoIdIOS", &MoPubSettings::rewardedVideoIdIOS)
        .Field("bannerIdAndroid", &MoPubSettings::bannerIdAndroid)
        .Field("interstitialIdAndroid", &MoPubSettings::interstitialIdAndroid)
        .Field("rewardedVideoIdAndroid", &MoPubSettings::rewardedVideoIdAndroid);
}

void KalderSettings::Reflect(engine::StructBuilder<KalderSettings>& s) {
    s.Field("isAdmostEnabled", &KalderSettings::isAdmostEnabled)
        .Field("admostSettings", &KalderSettings::admostSettings)
        .Field("appLovingSettings", &KalderSettings::appLovingSettings)
        .Field("ironSourceSettings", &KalderSettings::ironSourceSettings)
        .Field("moPubSettings", &KalderSettings::moPubSettings);
}

namespace {

// A settings asset is one JSON record; every problem is logged with the file and field.
template <class A>
void RegisterSettingsAsset(const char* kind) {
    engine::Resources::RegisterLoader<A>({".json"}, [kind](const engine::LoadSource& src) {
        std::shared_ptr<const A> made;
        if (!src.json) {
            src.Error("expected a JSON file");
            return made;
        }
        auto settings = std::make_shared<A>();
        engine::FieldContext ctx(src.label + ": field '" + kind + "'");
        engine::FieldCodec<A>::Read(*src.json, *settings, ctx);
        for (const std::string& problem : ctx.problems()) {
            engine::Log::Error(problem);
        }
        if (ctx.problems().empty()) {
            made = std::move(settings);
        }
        return made;
    });
}

}  // namespace

void RegisterAdTypes(engine::TypeRegistry& registry) {
    RegisterSettingsAsset<AdmostSettings>("AdmostSettings");
    RegisterSettingsAsset<AppLovinMaxSettings>("AppLovinMaxSettings");
    RegisterSettingsAsset<IronSourceSettings>("IronSourceSettings");
    RegisterSettingsAsset<MoPubSettings>("MoPubSettings");
    RegisterSettingsAsset<KalderSettings>("KalderSettings");
    registry.Register<Kalder>(Kalder::kTypeName);
    registry.Register<DefaultMediation>(DefaultMediation::kTypeName);
    registry.Register<GameStateWhileAd>(GameStateWhileAd::kTypeName);
    registry.Register<AdManager>(AdManager::kTypeName);
    registry.Register<AdControls>(AdControls::kTypeName);
    registry.Register<AdManagerExample>(AdManagerExample::kTypeName);
}
