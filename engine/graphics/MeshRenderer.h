#pragma once
// MeshRenderer: draws a mesh with a material at its object's transform.

#include <memory>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"

namespace engine {

template <class T>
class TypeBuilder;

class MeshRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<MeshRenderer>& type);

    std::shared_ptr<const Mesh> mesh;
};

}  // namespace engine
