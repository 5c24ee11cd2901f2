#include "engine/data/FieldCodecs.h"
#include "engine/motion/CameraBrain.h"
#include "engine/motion/VirtualCamera.h"

namespace engine {

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("follow", &VirtualCamera::follow)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("lookAtOffset", &VirtualCamera::lookAtOffset);
}

void CameraBlendDefinition::Reflect(StructBuilder<CameraBlendDefinition>& s) {
    s.Field("style", &CameraBlendDefinition::style).Field("time", &CameraBlendDefinition::time);
}

void CameraBlendOverride::Reflect(StructBuilder<CameraBlendOverride>& s) {
    s.Field("from", &CameraBlendOverride::from)
        .Field("to", &CameraBlendOverride::to)
        .Field("blend", &CameraBlendOverride::blend);
}

void CameraBrain::Reflect(TypeBuilder<CameraBrain>& type) {
    type.Field("defaultBlend", &CameraBrain::defaultBlend)
        .Field("customBlends", &CameraBrain::customBlends)
        .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}

}  // namespace engine
