#pragma once
// "×3" beside NEXT on the win content (this component sits on it), offered only while the ad
// facade has a rewarded video ready: watched to its end, it gives the win's diamonds twice more.
// The diamonds come from the reward's completion callback alone, once per showing; an early
// close or a failure to show gives nothing. The facade pauses the game while the video is on.
// The first win content asks for a video to be loaded when none is on the way.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {
template <class T>
class TypeBuilder;
}
class GameManager;
class DiamondReward;

class RewardedOffer : public engine::Component {
public:
    static constexpr const char* kTypeName = "RewardedOffer";
    static void Reflect(engine::TypeBuilder<RewardedOffer>& type);

    static inline engine::StaticEvent<> OnRewardOffered;
    static inline engine::StaticEvent<int> OnRewardGranted;

    engine::Ref<::GameManager> gameManager;
    engine::Ref<::DiamondReward> reward;
    engine::Ref<engine::GameObject> button;
    // NEXT moves aside by this much while the offer stands beside it.
    engine::Ref<engine::RectTransform> nextButton;
    float nextShift = -170.0f;
    int multiplier = 3;

    static bool VideoReady();
    bool offered() const { return _offered; }

    void Start() override;
    void OnEnable() override;
    void Watch();

private:
    void Offer(bool offered);
    void Grant(int show, int amount);

    bool _offered = false;
    bool _nextPlaced = false;
    float _nextX = 0.0f;
    int _shows = 0;
    int _grantedShow = 0;
};
