#pragma once
// Small cubes handed to the gizmo manager's drawings. The drawings event keeps none of them
// (see GizmosFromEveryWhereManager), so they are never shown; DrawRedCube makes sure a manager
// exists first, DrawGreenCube does not.

#include <glm/vec3.hpp>

class DebugExtentions {
public:
    static void DrawGreenCube(const glm::vec3& pos);
    static void DrawRedCube(const glm::vec3& pos);
};
