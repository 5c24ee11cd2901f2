#include "engine/graphics/GraphicsTypes.h"

#include "engine/data/FieldCodecs.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MaterialLoader.h"
#include "engine/graphics/MeshLoader.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/system/Log.h"

// Every graphics Reflect lives here, so the heavy codec header is compiled once.

namespace engine {
namespace {

template <class A, class F>
void RegisterJsonLoader(const char* kind, F parse) {
    Resources::RegisterLoader<A>({".json"}, [kind, parse](const LoadSource& src) {
        std::shared_ptr<const A> made;
        if (!src.json) {
            src.Error("expected a JSON file");
            return made;
        }
        FieldContext ctx(src.label + ": field '" + kind + "'");
        made = parse(*src.json, ctx);
        for (const std::string& problem : ctx.problems()) {
            Log::Error(problem);
        }
        return ctx.problems().empty() ? made : nullptr;
    });
}

}  // namespace

void Renderer::Reflect(TypeBuilder<Renderer>& type) {
    type.Property("material", &Renderer::sharedMaterial, &Renderer::sharedMaterial);
}

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

void SkinnedMeshRenderer::Reflect(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>()
        .Property("mesh", &SkinnedMeshRenderer::sharedMesh, &SkinnedMeshRenderer::sharedMesh)
        .Property("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights,
                  &SkinnedMeshRenderer::blendShapeWeights);
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

void Light::Reflect(TypeBuilder<Light>& type) {
    type.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("ambientSky", &Light::ambientSky)
        .Field("ambientGround", &Light::ambientGround);
}

void Camera::Reflect(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("skyTopColor", &Camera::skyTopColor)
        .Field("skyBottomColor", &Camera::skyBottomColor)
        .Field("fog", &Camera::fog)
        .Field("fogColor", &Camera::fogColor)
        .Field("fogStart", &Camera::fogStart)
        .Field("fogEnd", &Camera::fogEnd);
}

void ParticleBurst::Reflect(StructBuilder<ParticleBurst>& s) {
    s.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& type) {
    type.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Property("maxParticles", &ParticleSystem::maxParticles, &ParticleSystem::maxParticles)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("colorOverLifetimeStart", &ParticleSystem::colorOverLifetimeStart)
        .Field("colorOverLifetimeEnd", &ParticleSystem::colorOverLifetimeEnd)
        .Field("endSizeMultiplier", &ParticleSystem::endSizeMultiplier)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit);
}

void RegisterGraphicsTypes(TypeRegistry& registry) {
    registry.Enum<LightType>({{"Directional", LightType::Directional}});
    registry.Enum<CameraClearFlags>({{"SolidColor", CameraClearFlags::SolidColor},
                                     {"SkyGradient", CameraClearFlags::SkyGradient}});
    registry.Enum<ParticleShape>(
        {{"Cone", ParticleShape::Cone}, {"Sphere", ParticleShape::Sphere}});
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<Light>("Light");
    registry.Register<Camera>("Camera");
    registry.Register<ParticleSystem>("ParticleSystem");
    RegisterJsonLoader<Mesh>("mesh", &MeshFromJson);
    RegisterJsonLoader<Material>("material", &MaterialFromJson);
}

}  // namespace engine
