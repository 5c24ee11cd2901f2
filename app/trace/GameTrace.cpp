/*
 * Turns game events into trace lines: Awake looks up the event sources and subscribes handlers
 * that write a named line with the event's values. Handlers on the scene's objects are tied to
 * this component by the owner argument; those on static events are also kept as tokens, which
 * OnDestroy gives back. When an area makes a mini-game, its handler writes the area's start, hooks
 * the game's end and then passes the new object on to the mini-game traces.
 */
#include "app/trace/GameTrace.h"

#include "Scripts/Behaviours/GameArea.h"
#include "Scripts/Behaviours/SubGame.h"
#include "Scripts/Behaviours/SurvivorGame.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/InputController.h"
#include "core/LevelManager.h"
#include "engine/core/World.h"
#include "engine/data/TypeInfo.h"
#include "engine/data/TypeRegistry.h"
#include "engine/system/Trace.h"

namespace {
// For events that carry no values; the other handlers call the trace directly with named fields.
void Emit(const char* event) {
    engine::Trace::Emit(event);
}

// A stage by the name its template gives its class.
std::string StageName(const SubGame& stage) {
    // Looked up by the object's dynamic type, so a derived stage gives its own registered name; a
    // type the registry does not know is written as "SubGame".
    const engine::TypeInfo* type =
        engine::TypeRegistry::Instance().Find(std::type_index(typeid(stage)));
    return type ? type->name() : std::string("SubGame");
}
}  // namespace

void GameTrace::AttachTo(engine::World& world) {
    if (world.FindObjectOfType<EventManager>()) {
        world.CreateGameObject("GameTrace").AddComponent<GameTrace>();
    }
}

void GameTrace::Awake() {
    // Each source is looked up separately and may be absent: its lines are then missing from the
    // trace, while the others are still written.
    if (EventManager* hub = world().FindObjectOfType<EventManager>()) {
        // Owned by this component: they end with it.
        hub->OnStartGame.Subscribe([] { Emit("StartGame"); }, this);
        hub->OnLevelStarted.Subscribe([] { Emit("LevelStarted"); }, this);
        hub->OnLevelRestarted.Subscribe([] { Emit("LevelRestarted"); }, this);
        hub->OnLevelFinished.Subscribe(
            [](bool success) {
                engine::Trace::Emit("LevelFinished", {{"success", success}});
            },
            this);
        hub->OnChangeDiamondAmount.Subscribe(
            [](int amount) {
                engine::Trace::Emit("ChangeDiamondAmount", {{"amount", amount}});
            },
            this);
        hub->OnAddDiamond.Subscribe(
            [](int value, bool withTextAnim, bool withIconAnim) {
                engine::Trace::Emit("AddDiamond", {{"value", value},
                                                   {"withTextAnim", withTextAnim},
                                                   {"withIconAnim", withIconAnim}});
            },
            this);
    }
    if (LevelManager* levels = world().FindObjectOfType<LevelManager>()) {
        levels->OnLevelLoaded.Subscribe(
            [](const std::string& path, int storedLevel) {
                engine::Trace::Emit("LevelLoaded", {{"path", path}, {"storedLevel", storedLevel}});
            },
            this);
    }
    if (AudioManager* audio = world().FindObjectOfType<AudioManager>()) {
        audio->OnSoundPlayed.Subscribe(
            [](const engine::AudioClip& clip) {
                engine::Trace::Emit("SoundPlayed", {{"clip", clip.name}});
            },
            this);
        if (engine::AudioSource* music = audio->musicAudioSource.get()) {
            // Shared by the music that is already playing and by later starts, so both give the
            // same line.
            const auto started = [](const engine::AudioClip& clip) {
                engine::Trace::Emit("MusicStarted", {{"clip", clip.name}});
            };
            // The stored switch starts the music as the scene starts, before this is here.
            if (music->clip && music->isPlaying() && !music->waitingForFile()) {
                // Reached only when a clip is set, is playing and no longer waits for its file;
                // otherwise the line is left to the subscription below.
                started(*music->clip);
            }
            music->OnClipStarted.Subscribe(started, this);
        }
    }
    // Made before the instantiation handler is subscribed below, because that handler dereferences
    // miniGames_.
    miniGames_.emplace(*this);
    rewards_.emplace();
    // The order of this list matters, because OnDestroy gives the tokens back by index: entry 2,
    // for example, belongs to OnGameFinalized. A subscription inserted in the middle shifts the
    // ones after it, and the indexes there must move with them.
    staticTokens_ = {
        InputController::OnPressPerformed.Subscribe([] { Emit("PressPerformed"); }, this),
        InputController::OnPressCancelled.Subscribe([] { Emit("PressCancelled"); }, this),
        SurvivorGame::OnGameFinalized.Subscribe([] { Emit("GameFinalized"); }, this),
        SubGame::OnAnySubGameStarted.Subscribe(
            [](const SubGame& stage) {
                engine::Trace::Emit("SubGameStarted", {{"stage", StageName(stage)}});
            },
            this),
        SubGame::OnAnySubGameFinalized.Subscribe(
            [](const SubGame& stage, bool success) {
                engine::Trace::Emit("SubGameFinalized",
                                    {{"stage", StageName(stage)}, {"success", success}});
            },
            this),
        GameArea::OnSurvivorGameInstantiated.Subscribe(
            [this](const GameArea& area, engine::GameObject& survivorGame) {
                SurvivorGameInstantiated(area, survivorGame);
            },
            this),
    };
}

// The area's line is written before anything is attached to the new game, so lines from the
// handlers added here come after it.
void GameTrace::SurvivorGameInstantiated(const GameArea& area, engine::GameObject& survivorGame) {
    engine::Trace::Emit("AreaStarted",
                        {{"area", area.AreaIndex()}, {"miniGame", survivorGame.name()}});
    // Before the area subscribes: the result is written before the level hears of it.
    if (SurvivorGame* game = survivorGame.GetComponent<SurvivorGame>()) {
        game->OnSurvivorGameEnded.Subscribe(
            [](bool success) {
                engine::Trace::Emit("SurvivorGameEnded", {{"success", success}});
            },
            this);
    }
    // Outside the check above, so the mini-game traces receive the object even when it has no
    // SurvivorGame component.
    miniGames_->SurvivorGameInstantiated(survivorGame);
}

// Static events live on after the scene, so their handlers are removed here by token. The indexes
// rely on Awake having filled the list with its six tokens.
void GameTrace::OnDestroy() {
    InputController::OnPressPerformed.Unsubscribe(staticTokens_[0]);
    InputController::OnPressCancelled.Unsubscribe(staticTokens_[1]);
    SurvivorGame::OnGameFinalized.Unsubscribe(staticTokens_[2]);
    SubGame::OnAnySubGameStarted.Unsubscribe(staticTokens_[3]);
    SubGame::OnAnySubGameFinalized.Unsubscribe(staticTokens_[4]);
    GameArea::OnSurvivorGameInstantiated.Unsubscribe(staticTokens_[5]);
    miniGames_.reset();
    // Destroying the rewards trace is what ends its subscriptions, since its destructor
    // unsubscribes them.
    rewards_.reset();
}
