#include "Scripts/Rewards/RewardedOffer.h"

#include "Scripts/Rewards/DiamondReward.h"
#include "core/CustomButton.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/data/FieldCodecs.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/Kalder.h"

void RewardedOffer::Reflect(engine::TypeBuilder<RewardedOffer>& type) {
    type.Field("gameManager", &RewardedOffer::gameManager)
        .Required()
        .Field("reward", &RewardedOffer::reward)
        .Required()
        .Field("button", &RewardedOffer::button)
        .Required()
        .Field("nextButton", &RewardedOffer::nextButton)
        .Field("nextShift", &RewardedOffer::nextShift)
        .Field("multiplier", &RewardedOffer::multiplier)
        .Method("Watch", &RewardedOffer::Watch);
}

bool RewardedOffer::VideoReady() {
    Kalder* kalder = Kalder::Instance();
    if (!kalder || !kalder->IsRewardedVideoReady()) {
        return false;
    }
    // The ad manager shows only what its own table holds ready.
    AdManager* ads = AdManager::Instance();
    return ads && ads->IsReady(AdManager::AdType::Rewarded);
}

void RewardedOffer::Start() {
    ::GameManager* gm = gameManager.get();
    if (::CustomButton* watch = button ? button->GetComponent<::CustomButton>() : nullptr) {
        watch->Initialize(
            gm ? gm->UIManager.get() : nullptr, [] {}, _offered);
    }
}

void RewardedOffer::OnEnable() {
    if (!Kalder::Instance()) {
        Offer(false);
        return;
    }
    AdManager* ads = AdManager::Instance();
    if (ads && !ads->IsPending(AdManager::AdType::Rewarded) &&
        !ads->IsReady(AdManager::AdType::Rewarded)) {
        ads->LoadRewardedVideo();
    }
    const bool ready = VideoReady();
    Offer(ready);
    if (ready) {
        OnRewardOffered.Raise();
    }
}

void RewardedOffer::Offer(bool offered) {
    _offered = offered;
    if (engine::GameObject* watch = button.get()) {
        watch->SetActive(offered);
    }
    if (engine::RectTransform* next = nextButton.get()) {
        if (!_nextPlaced) {
            _nextPlaced = true;
            _nextX = next->anchoredPosition.x;
        }
        next->anchoredPosition.x = offered ? _nextX + nextShift : _nextX;
    }
}

void RewardedOffer::Watch() {
    const DiamondReward* won = reward.get();
    if (!_offered || !won || !VideoReady()) {
        return;
    }
    const int amount = won->lastAward() * (multiplier - 1);
    Offer(false);
    const int show = ++_shows;
    engine::Ref<RewardedOffer> self(this);
    // The facade keeps these callbacks until the next showing: both look up this component
    // and the showing they belong to.
    AdManager::Instance()->ShowRewardedVideo(
        [self, show, amount](bool granted) {
            if (granted && self) {
                self->Grant(show, amount);
            }
        },
        [](bool) {});
}

void RewardedOffer::Grant(int show, int amount) {
    if (_grantedShow == show || amount <= 0) {
        return;
    }
    _grantedShow = show;
    ::GameManager* gm = gameManager.get();
    if (EventManager* events = gm ? gm->EventManager.get() : nullptr) {
        events->AddDiamond(amount, true, true);
        OnRewardGranted.Raise(amount);
    }
}
