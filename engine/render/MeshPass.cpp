#include "engine/render/MeshPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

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
}

}  // namespace

MeshPass::MeshPass(MeshCache& meshes, TextureCache& textures)
    : meshes_(meshes),
      textures_(textures),
      program_(Shaders::kMeshVertex, Shaders::kMeshFragment),
      quad_(MakeQuad()) {
    uniforms_.viewProjection = program_.Uniform("uViewProjection");
    uniforms_.cameraPosition = program_.Uniform("uCameraPosition");
    uniforms_.lightDirection = program_.Uniform("uLightDirection");
    uniforms_.lightColor = program_.Uniform("uLightColor");
    uniforms_.ambientSky = program_.Uniform("uAmbientSky");
    uniforms_.ambientGround = program_.Uniform("uAmbientGround");
    uniforms_.fog = program_.Uniform("uFog");
    uniforms_.fogColor = program_.Uniform("uFogColor");
    uniforms_.fogRange = program_.Uniform("uFogRange");
    uniforms_.texture = program_.Uniform("uTexture");
    uniforms_.lit = program_.Uniform("uLit");
    glGenBuffers(1, &instanceBuffer_);
}

MeshPass::~MeshPass() {
    glDeleteBuffers(1, &instanceBuffer_);
}

void MeshPass::Add(const Renderer& renderer, const GpuMesh& mesh, unsigned texture,
                   const glm::mat4& model, const glm::vec4& tint, const FrameView& view) {
    const Material* m = renderer.renderMaterial();
    const Material& material = m ? *m : DefaultMaterial();
    Item& item = items_.emplace_back();
    item.mesh = &mesh;
    item.texture = texture ? texture : textures_.Get(material.texture);
    item.state.queue = material.renderQueue();
    item.state.blend = static_cast<int>(material.blend);
    item.state.lit = material.lit;
    item.state.doubleSided = material.doubleSided;
    item.state.mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
    item.depth = glm::dot(glm::vec3(model[3]) - view.cameraPosition, view.cameraForward);
    std::memcpy(item.instance, glm::value_ptr(model), 16 * sizeof(float));
    const glm::vec4 color = material.color * tint;
    std::memcpy(item.instance + 16, glm::value_ptr(color), 4 * sizeof(float));
    const float emission[4] = {material.emission.x, material.emission.y, material.emission.z, 0};
    std::memcpy(item.instance + 20, emission, sizeof emission);
}

void MeshPass::Collect(World& world, const FrameView& view) {
    for (Renderer* renderer : world.FindObjectsOfType<Renderer>()) {
        if (!renderer->enabled()) {
            continue;
        }
        const glm::mat4 model = renderer->transform().localToWorldMatrix();
        if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer)) {
            if (meshRenderer->mesh) {
                Add(*renderer, meshes_.Get(*meshRenderer->mesh), 0, model, glm::vec4(1), view);
            }
        } else if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer)) {
            if (skinned->sharedMesh()) {
                Add(*renderer, meshes_.Get(*skinned), 0, model, glm::vec4(1), view);
            }
        } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
            const glm::vec3 scale(sprite->size.x * (sprite->flipX ? -1.0f : 1.0f),
                                  sprite->size.y * (sprite->flipY ? -1.0f : 1.0f), 1.0f);
            const unsigned texture = textures_.Get(sprite->sprite);
            Add(*renderer, meshes_.Get(*quad_), texture, glm::scale(model, scale), sprite->color,
                view);
            // A sprite without a material of its own is a blended, unlit, two-sided quad.
            State& state = items_.back().state;
            if (!renderer->renderMaterial()) {
                state = {Material::kTransparentQueue, static_cast<int>(BlendMode::Transparent),
                         false, true, false};
            }
            state.doubleSided = true;
            state.mirrored = false;
        }
    }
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

void MeshPass::Prepare(World& world, const FrameView& view) {
    items_.clear();
    opaque_.clear();
    transparent_.clear();
    instanceData_.clear();
    Collect(world, view);

    std::vector<Item*> opaque;
    std::vector<Item*> transparent;
    for (Item& item : items_) {
        const bool blended =
            item.state.blend != static_cast<int>(BlendMode::Opaque) ||
            item.state.queue >= (Material::kOpaqueQueue + Material::kTransparentQueue) / 2;
        (blended ? transparent : opaque).push_back(&item);
    }
    std::stable_sort(opaque.begin(), opaque.end(), [](const Item* a, const Item* b) {
        return std::tie(a->state.queue, a->state.blend, a->state.lit, a->state.doubleSided,
                        a->state.mirrored, a->texture, a->mesh) <
               std::tie(b->state.queue, b->state.blend, b->state.lit, b->state.doubleSided,
                        b->state.mirrored, b->texture, b->mesh);
    });
    std::stable_sort(transparent.begin(), transparent.end(), [](const Item* a, const Item* b) {
        if (a->state.queue != b->state.queue) {
            return a->state.queue < b->state.queue;
        }
        return a->depth > b->depth;
    });
    AddBatches(opaque, opaque_);
    AddBatches(transparent, transparent_);

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                 instanceData_.data(), GL_STREAM_DRAW);
}

void MeshPass::Apply(const State& state) const {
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
    glUniform1i(uniforms_.lit, state.lit ? 1 : 0);
}

void MeshPass::Draw(const std::vector<Batch>& batches, const FrameView& view, RenderStats& stats) {
    if (batches.empty() || !program_.id()) {
        return;
    }
    glUseProgram(program_.id());
    glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(uniforms_.cameraPosition, 1, glm::value_ptr(view.cameraPosition));
    glUniform3fv(uniforms_.lightDirection, 1, glm::value_ptr(view.lightDirection));
    glUniform3fv(uniforms_.lightColor, 1, glm::value_ptr(view.lightColor));
    glUniform3fv(uniforms_.ambientSky, 1, glm::value_ptr(view.ambientSky));
    glUniform3fv(uniforms_.ambientGround, 1, glm::value_ptr(view.ambientGround));
    glUniform1i(uniforms_.fog, view.fog ? 1 : 0);
    glUniform3fv(uniforms_.fogColor, 1, glm::value_ptr(view.fogColor));
    glUniform2fv(uniforms_.fogRange, 1, glm::value_ptr(view.fogRange));
    glUniform1i(uniforms_.texture, 0);
    glActiveTexture(GL_TEXTURE0);

    const State* applied = nullptr;
    unsigned boundTexture = 0;
    for (const Batch& batch : batches) {
        if (!applied || !(*applied == batch.state)) {
            Apply(batch.state);
            applied = &batch.state;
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
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
}

void MeshPass::DrawOpaque(const FrameView& view, RenderStats& stats) {
    Draw(opaque_, view, stats);
}

void MeshPass::DrawTransparent(const FrameView& view, RenderStats& stats) {
    Draw(transparent_, view, stats);
}

}  // namespace engine
