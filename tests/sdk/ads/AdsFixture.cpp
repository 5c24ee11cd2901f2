#include "tests/sdk/ads/AdsFixture.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
std::string TimeScale() {
    std::ostringstream out;
    out << " ts=" << engine::Time::timeScale();
    return out.str();
}
}  // namespace

AdsFixture::AdsFixture() {
    engine::PreferenceStore::SetCurrent(&prefs);
    world.emplace();
    Kalder::UseAdapter([this](engine::GameObject& on) -> engine::Component* {
        adapter = &on.AddComponent<TestMediation>();
        return adapter;
    });
}

AdsFixture::~AdsFixture() {
    world.reset();
    engine::PreferenceStore::SetCurrent(nullptr);
}

void AdsFixture::MakeFacade() {
    kalder = &world->CreateGameObject("OrvantaSDK").AddComponent<Kalder>();
    Step();
}

void AdsFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world->Step(kDt);
    }
}

void AdsFixture::Run(double seconds) {
    Step(static_cast<int>(seconds / kDt + 0.5));
}

Kalder::Callback AdsFixture::Logged(const std::string& name) {
    return [this, name](bool value) {
        log.push_back(name + "(" + (value ? "true" : "false") + ")" + TimeScale());
    };
}

void AdsFixture::LogFacadeEvents() {
    const auto note = [this](const char* event) {
        return [this, event] { log.push_back(std::string(event) + TimeScale()); };
    };
    const auto noteText = [this](const char* event) {
        return
            [this, event](const std::string&) { log.push_back(std::string(event) + TimeScale()); };
    };
    kalder->KOnInterstitialShow.Subscribe(note("KOnInterstitialShow"));
    kalder->KOnInterstitialDismiss.Subscribe(note("KOnInterstitialDismiss"));
    kalder->KOnInterstitialFail.Subscribe(noteText("KOnInterstitialFail"));
    kalder->KOnInterstitialFailToShow.Subscribe(noteText("KOnInterstitialFailToShow"));
    kalder->KOnRewardedShow.Subscribe(note("KOnRewardedShow"));
    kalder->KOnRewardedComplete.Subscribe(note("KOnRewardedComplete"));
    kalder->KOnRewardedDismiss.Subscribe(note("KOnRewardedDismiss"));
    kalder->KOnRewardedFail.Subscribe(noteText("KOnRewardedFail"));
    kalder->KOnRewardedFailToShow.Subscribe(noteText("KOnRewardedFailToShow"));
}
