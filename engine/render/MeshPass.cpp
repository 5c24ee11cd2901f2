#include "engine/render/MeshPass.h"

#include "engine/render/Gl.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/MeshCache.h"
#include "engine/render/Shaders.h"
#include "engine/render/TextureCache.h"
#include "engine/render/VertexLayout.h"
#include "engine/system/Log.h"

namespace engine {

namespace {

std::shared_ptr<Mesh> MakeQuad() {
    auto quad = std::make_shared<Mesh>();
    quad->name = "SpriteQuad";
    quad->positions({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    quad->normals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
    quad->uvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    quad->indices({0, 1, 2, 0, 2, 3});
    return quad;
}

const Material& DefaultMaterial() {
    static const Material material;
    return material;
}

void PointInstances(std::size_t firstInstance) {
    using namespace VertexLayout;
    const auto stride = static_cast<GLsizei>(kFloatsPerInstance * sizeof(float));
    const auto at = [&](int floats) {
        return reinterpret_cast<const void*>(
            static_cast<std::uintptr_t>((firstInstance * kFloatsPerInstance + floats) * 4));
    };
    for (unsigned column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kModel + column);
        glVertexAttribPointer(kModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                              at(static_cast<int>(column * 4)));
        glVertexAttribDivisor(kModel + column, 1);
    }
    glEnableVertexAttribArray(kInstanceColor);
    glVertexAttribPointer(kInstanceColor, 4, GL_FLOAT, GL_FALSE, stride, at(16));
    glVertexAttribDivisor(kInstanceColor, 1);
    glEnableVertexAttribArray(kInstanceEmission);
    glVertexAttribPointer(kInstanceEmission, 4, GL_FLOAT, GL_FALSE, stride, at(20));
    glVertexAttribDivisor(kInstanceEmission, 1);
    for (unsigned column = 0; column < 3; ++column) {
        glEnableVertexAttribArray(kNormalMatrix + column);
        glVertexAttribPointer(kNormalMatrix + column, 3, GL_FLOAT, GL_FALSE, stride,
                              at(24 + static_cast<int>(column * 3)));
        glVertexAttribDivisor(kNormalMatrix + column, 1);
    }
}

std::string VariantSource(const char* source, bool textured, bool twoSided) {
    std::vector<const char*> defines;
    if (textured) {
        defines.push_back("TEXTURED");
    }
    if (twoSided) {
        defines.push_back("TWO_SIDED");
    }
    return Shaders::WithDefines(source, defines);
}

// Pixels per unit of the world on a sphere in view, at its worst: its near side is nearer than
// its centre, and off the axis of the view the perspective stretches it (by distance / depth).
// Infinite when the camera is in or at the sphere: drawn in full.
float PixelsPerUnit(const FrameView& view, const glm::vec3& center, float radius) {
    const glm::vec3 offset = center - view.cameraPosition;
    const float depth = glm::dot(offset, view.cameraForward);
    if (view.focalPixels <= 0.0f || depth <= radius * 1.01f) {
        return std::numeric_limits<float>::infinity();
    }
    return view.focalPixels * glm::length(offset) / (depth * (depth - radius));
}

}  // namespace

MeshPass::Variant::Variant(bool textured, bool twoSided)
    : program(VariantSource(Shaders::kMeshVertex, textured, twoSided),
              VariantSource(Shaders::kMeshFragment, textured, twoSided)) {
    uniforms.viewProjection = program.Uniform("uViewProjection");
    uniforms.cameraPosition = program.Uniform("uCameraPosition");
    uniforms.lightDirection = program.Uniform("uLightDirection");
    uniforms.lightColor = program.Uniform("uLightColor");
    uniforms.ambientSky = program.Uniform("uAmbientSky");
    uniforms.ambientGround = program.Uniform("uAmbientGround");
    uniforms.fog = program.Uniform("uFog");
    uniforms.fogColor = program.Uniform("uFogColor");
    uniforms.fogRange = program.Uniform("uFogRange");
    uniforms.lit = program.Uniform("uLit");
    if (program.id()) {
        glUseProgram(program.id());
        glUniform1i(program.Uniform("uTexture"), 0);  // the one texture unit
    }
}

MeshPass::MeshPass(MeshCache& meshes, TextureCache& textures)
    : meshes_(meshes), textures_(textures), quad_(MakeQuad()) {
    glGenBuffers(1, &instanceBuffer_);
}

// Compiled at first use (or WarmUp): a start-up picture that shows no mesh does not wait for
// them before its first frame.
const MeshPass::Variant& MeshPass::VariantAt(std::size_t index) {
    std::unique_ptr<Variant>& variant = variants_[index];
    if (!variant) {
        variant = std::make_unique<Variant>(index & 2, index & 1);
        if (!variant->program.id()) {
            Log::Error("renderer: " + variant->program.error());
        }
    }
    return *variant;
}

std::size_t MeshPass::VariantIndex(const State& state) {
    return (state.textured ? 2u : 0u) + (state.doubleSided ? 1u : 0u);
}

MeshPass::~MeshPass() {
    glDeleteBuffers(1, &instanceBuffer_);
}

bool MeshPass::Add(const Renderer& renderer, const GpuMesh& mesh, unsigned texture,
                   const glm::mat4& model, const glm::vec4& tint, const FrameView& view) {
    const glm::vec3 center(model * glm::vec4(mesh.boundsCenter(), 1.0f));
    const float scale =
        std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                  glm::length(glm::vec3(model[2]))});
    if (!view.frustum.Intersects(center, mesh.boundsRadius() * scale)) {
        return false;
    }
    const Material* m = renderer.renderMaterial();
    const Material& material = m ? *m : DefaultMaterial();
    Item& item = items_.emplace_back();
    item.mesh = &mesh.LevelFor(PixelsPerUnit(view, center, mesh.boundsRadius() * scale) * scale);
    item.texture = texture ? texture : textures_.Get(material.texture);
    item.state.queue = material.renderQueue();
    item.state.blend = static_cast<int>(material.blend);
    item.state.lit = material.lit;
    item.state.doubleSided = material.doubleSided;
    const glm::mat3 linear(model);
    const float determinant = glm::determinant(linear);
    item.state.mirrored = determinant < 0.0f;
    item.state.textured = item.texture != textures_.white();
    item.depth = glm::dot(glm::vec3(model[3]) - view.cameraPosition, view.cameraForward);
    std::memcpy(item.instance, glm::value_ptr(model), 16 * sizeof(float));
    const glm::vec4 color = material.color * tint;
    std::memcpy(item.instance + 16, glm::value_ptr(color), 4 * sizeof(float));
    const float emission[4] = {material.emission.x, material.emission.y, material.emission.z, 0};
    std::memcpy(item.instance + 20, emission, sizeof emission);
    // Once per instance here rather than once per vertex in the shader.
    // (A flattened object has no inverse; its triangles have no area either.)
    const glm::mat3 normalMatrix =
        determinant != 0.0f ? glm::transpose(glm::inverse(linear)) : linear;
    std::memcpy(item.instance + 24, glm::value_ptr(normalMatrix), 9 * sizeof(float));
    return true;
}

void MeshPass::Collect(World& world, const FrameView& view, RenderStats& stats) {
    world.FindObjectsOfType(renderers_);
    for (Renderer* renderer : renderers_) {
        if (!renderer->enabled()) {
            continue;
        }
        const glm::mat4 model = renderer->transform().localToWorldMatrix();
        bool added = true;  // nothing to draw is not out of view
        if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer)) {
            if (meshRenderer->mesh) {
                added =
                    Add(*renderer, meshes_.Get(*meshRenderer->mesh), 0, model, glm::vec4(1), view);
            }
        } else if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer)) {
            if (skinned->sharedMesh()) {
                added = Add(*renderer, meshes_.Get(*skinned), 0, model, glm::vec4(1), view);
            }
        } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
            const glm::vec3 scale(sprite->size.x * (sprite->flipX ? -1.0f : 1.0f),
                                  sprite->size.y * (sprite->flipY ? -1.0f : 1.0f), 1.0f);
            const unsigned texture = textures_.Get(sprite->sprite);
            added = Add(*renderer, meshes_.Get(*quad_), texture, glm::scale(model, scale),
                        sprite->color, view);
            if (added) {
                SpriteState(items_.back().state, renderer->renderMaterial() != nullptr);
            }
        }
        if (!added) {
            ++stats.culled;
        }
    }
}

// A sprite without a material of its own is a blended, unlit quad; every sprite is two-sided.
void MeshPass::SpriteState(State& state, bool ownMaterial) {
    if (!ownMaterial) {
        state = {Material::kTransparentQueue,
                 static_cast<int>(BlendMode::Transparent),
                 false,
                 true,
                 false,
                 state.textured};
    }
    state.doubleSided = true;
    state.mirrored = false;
}

void MeshPass::AddBatches(std::vector<Item*>& items, std::vector<Batch>& into) {
    for (const Item* item : items) {
        if (item->mesh->indexCount() == 0) {
            continue;
        }
        const int index = static_cast<int>(instanceData_.size() / VertexLayout::kFloatsPerInstance);
        instanceData_.insert(instanceData_.end(), item->instance,
                             item->instance + VertexLayout::kFloatsPerInstance);
        if (!into.empty()) {
            Batch& last = into.back();
            if (last.mesh == item->mesh && last.texture == item->texture &&
                last.state == item->state) {
                ++last.count;
                continue;
            }
        }
        into.push_back({item->mesh, item->texture, item->state, index, 1});
    }
}

void MeshPass::Prepare(World& world, const FrameView& view, RenderStats& stats) {
    items_.clear();
    opaque_.clear();
    transparent_.clear();
    instanceData_.clear();
    Collect(world, view, stats);

    std::vector<Item*>& opaque = sortedOpaque_;
    std::vector<Item*>& transparent = sortedTransparent_;
    opaque.clear();
    transparent.clear();
    for (Item& item : items_) {
        const bool blended =
            item.state.blend != static_cast<int>(BlendMode::Opaque) ||
            item.state.queue >= (Material::kOpaqueQueue + Material::kTransparentQueue) / 2;
        (blended ? transparent : opaque).push_back(&item);
    }
    // Ties fall back to the order of collection (items_ is in that order), so a plain sort,
    // which needs no buffer of its own, orders as a stable one would. Meshes sort by their
    // order of creation, not their address: surfaces that meet at equal depth (a heap of snow
    // on the ice) are drawn in the same order, and so show the same pixels, in every run.
    std::sort(opaque.begin(), opaque.end(), [](const Item* a, const Item* b) {
        return std::tuple_cat(a->state.Key(), std::make_tuple(a->texture, a->mesh->order(), a)) <
               std::tuple_cat(b->state.Key(), std::make_tuple(b->texture, b->mesh->order(), b));
    });
    std::sort(transparent.begin(), transparent.end(), [](const Item* a, const Item* b) {
        if (a->state.queue != b->state.queue) {
            return a->state.queue < b->state.queue;
        }
        if (a->depth != b->depth) {
            return a->depth > b->depth;
        }
        return a < b;
    });
    AddBatches(opaque, opaque_);
    AddBatches(transparent, transparent_);
    // The camera and light of this frame, once, for the programs that will draw.
    std::array<bool, 4> used{};
    for (const std::vector<Batch>* batches : {&opaque_, &transparent_}) {
        for (const Batch& batch : *batches) {
            used[VariantIndex(batch.state)] = true;
        }
    }
    for (std::size_t i = 0; i < variants_.size(); ++i) {
        if (!used[i]) {
            continue;
        }
        if (const Variant& variant = VariantAt(i); variant.program.id()) {
            SetFrameUniforms(variant, view);
        }
    }

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                 instanceData_.data(), GL_STREAM_DRAW);
}

void MeshPass::Apply(const State& state) {
    const Variant* variant = &VariantAt(VariantIndex(state));
    if (variant != current_) {
        glUseProgram(variant->program.id());
        current_ = variant;
    }
    if (state.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glFrontFace(state.mirrored ? GL_CW : GL_CCW);
    }
    switch (static_cast<BlendMode>(state.blend)) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case BlendMode::Transparent:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
    glUniform1i(current_->uniforms.lit, state.lit ? 1 : 0);
}

void MeshPass::SetFrameUniforms(const Variant& variant, const FrameView& view) const {
    const Uniforms& u = variant.uniforms;
    glUseProgram(variant.program.id());
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(u.cameraPosition, 1, glm::value_ptr(view.cameraPosition));
    glUniform3fv(u.lightDirection, 1, glm::value_ptr(view.lightDirection));
    glUniform3fv(u.lightColor, 1, glm::value_ptr(view.lightColor));
    glUniform3fv(u.ambientSky, 1, glm::value_ptr(view.ambientSky));
    glUniform3fv(u.ambientGround, 1, glm::value_ptr(view.ambientGround));
    glUniform1i(u.fog, view.fog ? 1 : 0);
    glUniform3fv(u.fogColor, 1, glm::value_ptr(view.fogColor));
    glUniform2fv(u.fogRange, 1, glm::value_ptr(view.fogRange));
}

void MeshPass::Draw(const std::vector<Batch>& batches, RenderStats& stats) {
    if (batches.empty()) {
        return;
    }
    current_ = nullptr;
    glActiveTexture(GL_TEXTURE0);

    const State* applied = nullptr;
    unsigned boundTexture = 0;
    for (const Batch& batch : batches) {
        if (!applied || !(*applied == batch.state)) {
            Apply(batch.state);
            applied = &batch.state;
        }
        if (!current_->program.id()) {
            continue;
        }
        if (batch.texture != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            boundTexture = batch.texture;
        }
        glBindVertexArray(batch.mesh->vertexArray());
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        PointInstances(static_cast<std::size_t>(batch.first));
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount(), GL_UNSIGNED_INT, nullptr,
                                batch.count);
        ++stats.drawCalls;
        stats.instances += batch.count;
        stats.triangles += static_cast<long>(batch.mesh->indexCount() / 3) * batch.count;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
}

void MeshPass::WarmUp() {
    // One instance whose model matrix is all zeros: every vertex lands on one point.
    instanceData_.assign(VertexLayout::kFloatsPerInstance, 0.0f);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                 instanceData_.data(), GL_STREAM_DRAW);
    const GpuMesh& quad = meshes_.Get(*quad_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.white());
    current_ = nullptr;
    for (const int blend :
         {static_cast<int>(BlendMode::Opaque), static_cast<int>(BlendMode::Transparent)}) {
        for (std::size_t i = 0; i < variants_.size(); ++i) {
            State state;
            state.blend = blend;
            state.textured = (i & 2) != 0;
            state.doubleSided = (i & 1) != 0;
            Apply(state);
            if (!current_->program.id()) {
                continue;
            }
            glBindVertexArray(quad.vertexArray());
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
            PointInstances(0);
            glDrawElementsInstanced(GL_TRIANGLES, quad.indexCount(), GL_UNSIGNED_INT, nullptr, 1);
        }
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
    instanceData_.clear();
}

void MeshPass::DrawOpaque(RenderStats& stats) {
    Draw(opaque_, stats);
}

void MeshPass::DrawTransparent(RenderStats& stats) {
    Draw(transparent_, stats);
}

}  // namespace engine
