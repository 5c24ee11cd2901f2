#pragma once
// The three ad switches, copied from the AppSettings store by AppManager::Initialize (each on
// when its key is absent). All off until then. Nothing in the game writes the keys.

namespace ProjectConstants {
inline constexpr const char* Banner_Ads_Enabled = "Banner_Ads_Enabled";
inline constexpr const char* Rewarded_Ads_Enabled = "Rewarded_Ads_Enabled";
inline constexpr const char* Interstitial_Ads_Enabled = "Interstitial_Ads_Enabled";
}  // namespace ProjectConstants

class AppSettings {
public:
    static inline bool BannerAdEnabled = false;
    static inline bool RewardedAdEnabled = false;
    static inline bool InterstitialAdEnabled = false;

    // All off again (a world's teardown, so that tests start clean).
    static void Reset() { BannerAdEnabled = RewardedAdEnabled = InterstitialAdEnabled = false; }
};
