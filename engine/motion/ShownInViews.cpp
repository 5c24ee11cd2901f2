#include "engine/motion/ShownInViews.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/motion/CameraBrain.h"
#include "engine/motion/VirtualCamera.h"

namespace engine {

void ShownInViews::Reflect(TypeBuilder<ShownInViews>& type) {
    type.Field("views", &ShownInViews::views);
}

void ShownInViews::LateUpdate() {
    if (!renderer_) {
        renderer_ = GetComponent<MeshRenderer>();
    }
    MeshRenderer* renderer = renderer_.get();
    const bool shown = Shown();
    if (renderer && renderer->enabled() != shown) {
        renderer->enabled(shown);
    }
}

bool ShownInViews::Shown() {
    if (!brain_) {
        brain_ = world().FindObjectOfType<CameraBrain>();
    }
    const CameraBrain* brain = brain_.get();
    if (!brain || !IsOurs(brain->activeVirtualCamera())) {
        return false;
    }
    return !brain->IsBlending() || IsOurs(brain->blendingFrom());
}

bool ShownInViews::IsOurs(const VirtualCamera* view) const {
    return view && std::any_of(views.begin(), views.end(),
                               [view](const Ref<VirtualCamera>& v) { return v.get() == view; });
}

}  // namespace engine
