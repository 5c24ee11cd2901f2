#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/motion/AnimationProperties.h"

namespace engine {

void RegisterGraphicsAnimationProperties(AnimationProperties& properties) {
    AnimatedProperty blendShape;
    blendShape.indexed = true;
    blendShape.bind = [](GameObject& go, int index) -> std::optional<AnimatedAccess> {
        Ref<SkinnedMeshRenderer> smr(go.GetComponent<SkinnedMeshRenderer>());
        if (!smr) {
            return std::nullopt;
        }
        return AnimatedAccess{
            [smr, index] { return glm::vec4(smr ? smr->GetBlendShapeWeight(index) : 0.0f); },
            [smr, index](const glm::vec4& v) {
                if (smr) {
                    smr->SetBlendShapeWeight(index, v.x);
                }
            }};
    };
    properties.Register("blendShape", std::move(blendShape));

    // Written to the renderer's own material copy, so only this renderer changes colour.
    AnimatedProperty color;
    color.arity = 4;
    color.bind = [](GameObject& go, int) -> std::optional<AnimatedAccess> {
        Ref<Renderer> renderer(go.GetComponent<Renderer>());
        if (!renderer) {
            return std::nullopt;
        }
        return AnimatedAccess{[renderer] {
                                  const Material* m =
                                      renderer ? renderer->renderMaterial() : nullptr;
                                  return m ? m->color : glm::vec4(1.0f);
                              },
                              [renderer](const glm::vec4& v) {
                                  if (renderer) {
                                      renderer->material()->color = v;
                                  }
                              }};
    };
    properties.Register("material.color", std::move(color));
}

}  // namespace engine
