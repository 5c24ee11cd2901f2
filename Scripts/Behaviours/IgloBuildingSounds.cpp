#include "Scripts/Behaviours/IgloBuildingSounds.h"

#include <numeric>

#include "Scripts/Behaviours/ConstructIgloSubGame.h"
#include "Scripts/Behaviours/CutIgloStoneSubGame.h"
#include "Scripts/Behaviours/IgloBuildingSurvivorGame.h"
#include "Scripts/Behaviours/PolishIgloStoneSubGame.h"
#include "Scripts/Behaviours/SawBehaviour.h"
#include "core/SoundCue.h"
#include "core/UiCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/motion/Animator.h"

void IgloBuildingSounds::Reflect(engine::TypeBuilder<IgloBuildingSounds>& type) {
    type.Field("sawClip", &IgloBuildingSounds::sawClip)
        .Field("sawSeconds", &IgloBuildingSounds::sawSeconds)
        .Field("scrubClip", &IgloBuildingSounds::scrubClip)
        .Field("scrubSeconds", &IgloBuildingSounds::scrubSeconds)
        .Field("blockClip", &IgloBuildingSounds::blockClip);
}

void IgloBuildingSounds::Update() {
    const IgloBuildingSurvivorGame* game = UiCache::Own(gameObject(), _game);
    SubGame* stage = game ? game->currentSubGame() : nullptr;
    const float dt = engine::Time::deltaTime();
    _sawLeft -= dt;
    _scrubLeft -= dt;

    if (const auto* cut = dynamic_cast<const CutIgloStoneSubGame*>(stage)) {
        const SawBehaviour* saw = cut->sawBehaviour();
        const engine::Animator* animator = saw ? saw->sawAnimator() : nullptr;
        // The saw's animator runs only while the finger holds it to the block.
        if (animator && animator->enabled() && !saw->isFinished() && _sawLeft <= 0.0f) {
            SoundCue::Play(*this, sawClip);
            _sawLeft = sawSeconds;
        }
    } else if (const auto* polish = dynamic_cast<const PolishIgloStoneSubGame*>(stage)) {
        const engine::SkinnedMeshRenderer* block = polish->skinnedMeshRenderer();
        if (block) {
            const auto& weights = block->blendShapeWeights();
            const float roughness = std::accumulate(weights.begin(), weights.end(), 0.0f);
            if (_roughness >= 0.0f && roughness < _roughness && _scrubLeft <= 0.0f) {
                SoundCue::Play(*this, scrubClip);
                _scrubLeft = scrubSeconds;
            }
            _roughness = roughness;
        }
    } else if (const auto* construct = dynamic_cast<const ConstructIgloSubGame*>(stage)) {
        // count() is the next slot to fill; it starts past the blocks the igloo begins with.
        const int count = construct->count();
        if (_placed > 0 && count > _placed) {
            SoundCue::Play(*this, blockClip);
        }
        _placed = count;
    }
}
