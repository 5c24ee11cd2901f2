#pragma once
// Loads the level object for the stored level number when the game starts, starts it at the
// first press, and moves on (Next) or repeats (Retry) its game areas.

#include <memory>
#include <string>

#include "core/CustomBehaviour.h"
#include "engine/core/Event.h"
#include "engine/data/Template.h"

class LevelBehaviour;

class LevelManager : public CustomBehaviour {
public:
    static constexpr const char* kTypeName = "LevelManager";
    static void Reflect(engine::TypeBuilder<LevelManager>& type);

    // The path of the level template in play and the stored level number: when the level
    // object is made, and again before Next or Retry start it over.
    engine::Event<const std::string&, int> OnLevelLoaded;

    void Initialize(::GameManager* gameManager) override;
    void StartGame();
    void ClearLevel();
    void InitialStartGame();
    void ContinueToNextLevel();
    void RetryCurrentLevel();

    LevelBehaviour* currentLevel() const;
    void OnDestroy() override;

private:
    // The template of that level number, or Levels/Level1 when it has none; path says which.
    static std::shared_ptr<const engine::Template> Numbered(int levelId, std::string& path);
    bool MakeLevel(const engine::Template& level, const std::string& path);

    std::shared_ptr<const engine::Template> _forcedPlayLevel;
    engine::Ref<LevelBehaviour> _currentLevel;
    std::string _levelPath;  // of the template in play, for Next and Retry
};
