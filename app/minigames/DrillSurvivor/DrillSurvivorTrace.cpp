#include "app/minigames/DrillSurvivor/DrillSurvivorTrace.h"

#include "Scripts/Behaviours/DrillSurvivor/DrillBehaviour.h"
#include "Scripts/Behaviours/DrillSurvivor/DrillSurvivorGame.h"
#include "Scripts/Behaviours/DrillSurvivor/IcePlaneBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/system/Trace.h"

namespace {
constexpr double kPanelDataPeriod = 1.0;
}  // namespace

DrillSurvivorTrace::DrillSurvivorTrace(const engine::Object& owner)
    : owner_(owner),
      dataSent_(DrillSurvivorGame::OnDrillSurvivorGamePanelDataSent.Subscribe(
          [this](const DrillSurvivorGamePanelData& data) { PanelDataSent(data); }, &owner)),
      needToClose_(DrillSurvivorGame::OnDrillSurvivorGamePanelNeedToClose.Subscribe(
          [] { engine::Trace::Emit("DrillSurvivorGamePanelNeedToClose"); }, &owner)) {}

DrillSurvivorTrace::~DrillSurvivorTrace() {
    DrillSurvivorGame::OnDrillSurvivorGamePanelDataSent.Unsubscribe(dataSent_);
    DrillSurvivorGame::OnDrillSurvivorGamePanelNeedToClose.Unsubscribe(needToClose_);
}

void DrillSurvivorTrace::SurvivorGameInstantiated(engine::GameObject& survivorGame) {
    DrillSurvivorGame* game = survivorGame.GetComponent<DrillSurvivorGame>();
    if (!game) {
        return;
    }
    std::erase_if(samplings_, [](const Sampling& s) { return !s.game; });
    samplings_.push_back({game});
    // The game subscribes to its drill and ice in Initialize, a frame from now; these handlers
    // go first, so each moment is written before the game's reaction to it.
    if (IcePlaneBehaviour* ice = game->icePlaneBehaviour()) {
        ice->OnIceShattered.Subscribe([] { engine::Trace::Emit("IceShattered"); }, &owner_);
    }
    if (DrillBehaviour* drill = game->drillBehaviour()) {
        // The drill reports on every frame it is deep enough; the game acts on the first report
        // that reaches it while it listens.
        drill->OnDrillSuccesfull.Subscribe(
            [ref = engine::Ref<DrillSurvivorGame>(game)] {
                const DrillSurvivorGame* listener = ref.get();
                if (listener && listener->isInitialized() && !listener->isEnded()) {
                    engine::Trace::Emit("DrillSuccesfull");
                }
            },
            &owner_);
    }
}

void DrillSurvivorTrace::PanelDataSent(const DrillSurvivorGamePanelData& data) {
    // Each game is sampled on its own clock: a replaced game still reports in its last frame.
    Sampling* sampling = &unknown_;
    for (Sampling& s : samplings_) {
        if (const DrillSurvivorGame* game = s.game.get(); game && &game->panelData() == &data) {
            sampling = &s;
            break;
        }
    }
    const double now = engine::Time::time();
    if (sampling->lastTraced < 0.0 || now - sampling->lastTraced >= kPanelDataPeriod) {
        sampling->lastTraced = now;
        engine::Trace::Emit("DrillSurvivorGamePanelDataSent", {{"TurnSpeed", data.TurnSpeed}});
    }
}
