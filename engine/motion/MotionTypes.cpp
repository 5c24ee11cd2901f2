#include "engine/motion/MotionTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/motion/AnimationTypes.h"
#include "engine/motion/CameraBrain.h"
#include "engine/motion/ShownInViews.h"
#include "engine/motion/SplineFollower.h"
#include "engine/motion/SplinePath.h"
#include "engine/motion/VirtualCamera.h"

namespace engine {

void RegisterMotionTypes(TypeRegistry& registry) {
    registry.Register<SplinePath>("SplinePath");
    registry.Register<SplineFollower>("SplineFollower");
    registry.Enum<CameraBlendStyle>({{"Cut", CameraBlendStyle::Cut},
                                     {"EaseInOut", CameraBlendStyle::EaseInOut},
                                     {"EaseIn", CameraBlendStyle::EaseIn},
                                     {"EaseOut", CameraBlendStyle::EaseOut},
                                     {"Linear", CameraBlendStyle::Linear}});
    registry.Register<VirtualCamera>("VirtualCamera");
    registry.Register<CameraBrain>("CameraBrain");
    registry.Register<ShownInViews>("ShownInViews");
    RegisterAnimationTypes(registry);  // Animator, Animation, clip and controller loaders
}

}  // namespace engine
