#pragma once
// A test panel's component driving the facade directly: a banner toggle, loads and shows, and
// its own 2-second network check (offline until the first one).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace engine {
template <class T>
class TypeBuilder;
}

class AdManagerExample : public engine::Component {
public:
    static constexpr const char* kTypeName = "AdManagerExample";
    static void Reflect(engine::TypeBuilder<AdManagerExample>& type);

    enum class AppState : int { OFFLINE = 0, ONLINE = 1 };

    engine::Ref<engine::Toggle> bannerToggle;
    AppState State = AppState::OFFLINE;

    static bool IsHaveInternetConnection();

    void Start() override;
    void CheckNetworkState();
    void ShowBanner(engine::Toggle* change);
    void LoadInterstitial();
    void ShowInterstitial();
    void LoadRewardedVideo();
    void ShowRewardedVideo();
};
