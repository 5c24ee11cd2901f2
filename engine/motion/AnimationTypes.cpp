#include "engine/motion/AnimationTypes.h"

#include "engine/data/FieldCodecs.h"
#include "engine/data/TypeRegistry.h"
#include "engine/motion/Animation.h"
#include "engine/motion/AnimationAssets.h"
#include "engine/motion/Animator.h"

namespace engine {

void Animator::Reflect(TypeBuilder<Animator>& type) {
    type.Property("controller", &Animator::controller, &Animator::controller)
        .Field("speed", &Animator::speed)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

void Animation::Reflect(TypeBuilder<Animation>& type) {
    type.Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Method<bool()>("Play", &Animation::Play)
        .Method("Stop", &Animation::Stop);
}

void RegisterAnimationTypes(TypeRegistry& registry) {
    registry.Register<Animator>("Animator");
    registry.Register<Animation>("Animation");
    RegisterAnimationLoaders();
}

}  // namespace engine
