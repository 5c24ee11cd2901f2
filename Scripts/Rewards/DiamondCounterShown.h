#pragma once
// Keeps the diamond counter on screen where the player takes stock: from the first screen
// (showing a stored total at once, which the counter itself waits to do until it changes)
// and on the finish panels, but not over play. The wardrobe's button is on the first screen
// only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}
class GameManager;
class EventManager;

class DiamondCounterShown : public engine::Component {
public:
    static constexpr const char* kTypeName = "DiamondCounterShown";
    static void Reflect(engine::TypeBuilder<DiamondCounterShown>& type);

    engine::Ref<::GameManager> gameManager;
    engine::Ref<engine::GameObject> wardrobeButton;

    void Start() override;
    void OnDestroy() override;

private:
    void ShowCounter();
    void LevelPlayed();
    void LevelFinished(bool isSuccess);

    engine::Ref<EventManager> _events;
};
