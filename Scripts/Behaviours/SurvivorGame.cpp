#include "Scripts/Behaviours/SurvivorGame.h"

#include <nlohmann/json.hpp>

void SurvivorGame::Initialize(CharacterTemplate characterBehaviour) {
    _characterBehaviourPrefab = std::move(characterBehaviour);
    _isInitialized = true;
}

void SurvivorGame::FinalizeGame() {
    OnGameFinalized.Raise();
}

void SurvivorGame::SurvivorGameEndedSuccess(float delay) {
    StartCoroutine(GameEnded(true, delay));
}

void SurvivorGame::SurvivorGameEndedFail(float delay) {
    StartCoroutine(GameEnded(false, delay));
}

engine::Co SurvivorGame::GameEnded(bool isSuccess, float delay) {
    co_await engine::WaitForSeconds{delay};
    OnSurvivorGameEnded.Raise(isSuccess);
}

std::string SurvivorGame::HintTextOf(const engine::Template& survivorGamePrefab) {
    const nlohmann::json* hint = survivorGamePrefab.RootValue("_hintText");
    return hint && hint->is_string() ? hint->get<std::string>() : std::string();
}
