#pragma once
// The celebration of a win: a burst of snowflakes and stars over the view from the moment the
// level is won, while the finish panel waits for its content, and the win title springing in
// when the content shows. It lives on the canvas, which is always active, and moves the pieces
// and the title it is given; the pieces are scattered by their index, not by the game's random
// numbers, so a win looks the same every time and play stays as it was.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"

class EventManager;

class WinBurst : public engine::Component {
public:
    static constexpr const char* kTypeName = "WinBurst";
    static void Reflect(engine::TypeBuilder<WinBurst>& type);

    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

    bool isBursting() const { return _burstTime >= 0.0f; }

private:
    void LevelFinished(bool isSuccess);
    void ContentShown(bool isSuccess);
    void Stop();
    void ShowPieces(bool shown);
    void MovePieces();

    engine::Ref<engine::GameObject> _pieces;  // the flakes, children of one object
    engine::Ref<engine::GameObject> _title;   // springs in with the win content
    float _burstSeconds = 2.2f;
    float _springSeconds = 0.45f;

    engine::Ref<EventManager> _events;
    float _burstTime = -1.0f;  // seconds since the win; below 0: no burst
    float _springTime = -1.0f;
};
