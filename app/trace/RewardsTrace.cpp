/*
 * Holds subscriptions to the static reward events from construction to destruction and writes one
 * trace line each time one of them is raised. GameTrace makes it in Awake and resets it in
 * OnDestroy, so these lines are written only while a game trace exists.
 */
#include "app/trace/RewardsTrace.h"

#include <string>

#include "Scripts/Rewards/DiamondReward.h"
#include "Scripts/Rewards/RewardedOffer.h"
#include "Scripts/Rewards/WardrobePanel.h"
#include "engine/system/Trace.h"

RewardsTrace::RewardsTrace()
    : awarded_(DiamondReward::OnDiamondsAwarded.Subscribe([](int amount, int total) {
          engine::Trace::Emit("DiamondsAwarded", {{"amount", amount}, {"total", total}});
      })),
      spent_(WardrobePanel::OnDiamondsSpent.Subscribe(
          [](int amount, int total, const std::string& item) {
              engine::Trace::Emit("DiamondsSpent",
                                  {{"amount", amount}, {"total", total}, {"item", item}});
          })),
      chosen_(WardrobePanel::OnGearChosen.Subscribe([](int handType) {
          engine::Trace::Emit("GearChosen", {{"handType", handType}});
      })),
      offered_(
          RewardedOffer::OnRewardOffered.Subscribe([] { engine::Trace::Emit("RewardOffered"); })),
      granted_(RewardedOffer::OnRewardGranted.Subscribe([](int amount) {
          engine::Trace::Emit("RewardGranted", {{"amount", amount}});
      })) {}

// The events are static and no owner was given, so without these calls the handlers would remain,
// and the next game scene's trace would write each line twice.
RewardsTrace::~RewardsTrace() {
    DiamondReward::OnDiamondsAwarded.Unsubscribe(awarded_);
    WardrobePanel::OnDiamondsSpent.Unsubscribe(spent_);
    WardrobePanel::OnGearChosen.Unsubscribe(chosen_);
    RewardedOffer::OnRewardOffered.Unsubscribe(offered_);
    RewardedOffer::OnRewardGranted.Unsubscribe(granted_);
}
