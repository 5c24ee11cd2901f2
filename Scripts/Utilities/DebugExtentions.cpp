#include "Scripts/Utilities/DebugExtentions.h"

#include "Scripts/Utilities/GizmosFromEveryWhereManager.h"
#include "engine/core/World.h"
#include "engine/graphics/DebugLines.h"

namespace {

void HandCube(const glm::vec3& pos, const glm::vec4& color) {
    GizmosFromEveryWhereManager::gizmosDrawingEvents().AddListener(
        [pos, color] { engine::DebugLines::WireCube(pos, glm::vec3(0.1f), color); });
}

}  // namespace

void DebugExtentions::DrawGreenCube(const glm::vec3& pos) {
    HandCube(pos, {0, 1, 0, 1});
}

void DebugExtentions::DrawRedCube(const glm::vec3& pos) {
    if (!GizmosFromEveryWhereManager::instance()) {
        // An unnamed object of its own: the manager registers itself when it wakes.
        engine::World::Current().CreateGameObject("").AddComponent<GizmosFromEveryWhereManager>();
    }
    HandCube(pos, {1, 0, 0, 1});
}
