#include "Scripts/Behaviours/SurvivorGame.h"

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
