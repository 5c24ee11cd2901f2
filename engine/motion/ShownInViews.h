#pragma once
// ShownInViews: draws the mesh renderer on its object only while the main camera shows one of
// `views`, or blends from one of them to another. For first-person parts, such as sleeves that
// reach out of the bottom of the screen, which from any other view (a camera still flying in)
// would read as limbs floating in the air. It follows the view the brain chose by the frame before.
//
//   { "type": "ShownInViews", "views": [{"ref": "DrillView", "component": "VirtualCamera"}] }

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class TypeBuilder;
class CameraBrain;
class MeshRenderer;
class VirtualCamera;

class ShownInViews : public Component {
public:
    static void Reflect(TypeBuilder<ShownInViews>& type);

    std::vector<Ref<VirtualCamera>> views;

    void LateUpdate() override;

private:
    bool Shown();
    bool IsOurs(const VirtualCamera* view) const;

    Ref<CameraBrain> brain_;
    Ref<MeshRenderer> renderer_;
};

}  // namespace engine
