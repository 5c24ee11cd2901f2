#pragma once
// The skinning stage of the bear mini-game. While the finger is down a knife runs along the
// cutting paths in order, and along each of the first five the bear's skin opens: blend shapes
// 3k, 3k + 1 and 3k + 2 grow while the knife is on path k, until shape 3k passes 99. The end of
// the last path is the stage's success; it cannot fail.

#include <vector>

#include <glm/vec3.hpp>

#include "Scripts/Behaviours/SubGame.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SkinnedMeshRenderer;
class SplinePath;
}  // namespace engine

class SkinningSubGame : public SubGame {
public:
    static void Reflect(engine::TypeBuilder<SkinningSubGame>& type);

    // Paths past this many move the knife but open nothing.
    static constexpr int kSkinnedPaths = 5;
    static constexpr int kShapesPerPath = 3;
    // The weight of a path's first shape above which that part counts as open.
    static constexpr float kOpenWeight = 99.0f;

    static inline engine::StaticEvent<> OnSkinningStarted;
    // Every frame in which the knife cuts along the path with this number.
    static inline engine::StaticEvent<int> OnBladeCutPath;

    void InitializeSubGame() override;
    // Always reports success.
    void FinalizeSubGame(bool isSuccess) override;

    void PressPerformed();
    void PressCancelled();
    // Opens the skin along path `counter` for one frame.
    void CutBodyParts(int counter);

    bool isCutting() const { return _isCutting; }
    bool isFinished() const { return _isFinished; }
    int counter() const { return _counter; }
    float distance() const { return _distance; }
    float knifeSpeed() const { return _knifeSpeed; }
    float cuttingSpeed() const { return _cuttingSpeed; }
    const std::vector<engine::Ref<engine::SplinePath>>& cuttingPaths() const {
        return _cuttingPaths;
    }
    engine::SkinnedMeshRenderer* skinnedMeshRenderer() const;
    engine::GameObject* knifeObject() const;

    void Update() override;
    void OnDestroy() override;

private:
    void PlaceKnife(const engine::SplinePath& path);
    void UnsubscribeFromInputs();

    std::vector<engine::Ref<engine::SplinePath>> _cuttingPaths;
    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    engine::Ref<engine::GameObject> _knifeObject;
    float _knifeSpeed = 1.0f;
    float _cuttingSpeed = 80.0f;
    glm::vec3 _extraYRotation{0.0f};
    bool _isCutting = false;
    int _counter = 0;
    float _distance = 0.0f;
    bool _isFinished = false;
};
