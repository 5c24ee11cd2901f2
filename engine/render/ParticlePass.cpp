#include "engine/render/ParticlePass.h"

#include "engine/render/Gl.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/World.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/render/Shaders.h"
#include "engine/render/VertexLayout.h"

namespace engine {

ParticlePass::ParticlePass()
    : program_(Shaders::kParticleVertex, Shaders::kParticleFragment),
      viewProjection_(program_.Uniform("uViewProjection")),
      right_(program_.Uniform("uRight")),
      up_(program_.Uniform("uUp")) {
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f,  0.5f,
                             -0.5f, -0.5f, 0.5f, 0.5f,  -0.5f, 0.5f};
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &corners_);
    glGenBuffers(1, &instances_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(VertexLayout::kPosition);
    glVertexAttribPointer(VertexLayout::kPosition, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(VertexLayout::kModel);
    glVertexAttribPointer(VertexLayout::kModel, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribDivisor(VertexLayout::kModel, 1);
    glEnableVertexAttribArray(VertexLayout::kInstanceColor);
    glVertexAttribPointer(VertexLayout::kInstanceColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(4 * sizeof(float)));
    glVertexAttribDivisor(VertexLayout::kInstanceColor, 1);
    glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
    glDeleteBuffers(1, &instances_);
    glDeleteBuffers(1, &corners_);
    glDeleteVertexArrays(1, &vao_);
}

void ParticlePass::Draw(World& world, const FrameView& view, RenderStats& stats) {
    sprites_.clear();
    world.FindObjectsOfType(systems_);
    // Room for as many as the systems can hold, at once rather than doubling as they fill.
    std::size_t most = 0;
    for (const ParticleSystem* system : systems_) {
        most += static_cast<std::size_t>(std::max(0, system->maxParticles()));
    }
    sprites_.reserve(most);
    data_.reserve(most * 8);
    for (const ParticleSystem* system : systems_) {
        if (!system->enabled()) {
            continue;
        }
        for (const Particle& p : system->particles()) {
            if (p.color.a <= 0.0f || p.size <= 0.0f) {
                continue;
            }
            sprites_.push_back({glm::dot(p.position - view.cameraPosition, view.cameraForward),
                                {p.position.x, p.position.y, p.position.z, p.size, p.color.r,
                                 p.color.g, p.color.b, p.color.a}});
        }
    }
    if (sprites_.empty() || !program_.id()) {
        return;
    }
    std::sort(sprites_.begin(), sprites_.end(),
              [](const Sprite& a, const Sprite& b) { return a.depth > b.depth; });
    data_.clear();
    for (const Sprite& s : sprites_) {
        data_.insert(data_.end(), s.data, s.data + 8);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.size() * sizeof(float)),
                 data_.data(), GL_STREAM_DRAW);

    glUseProgram(program_.id());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(right_, 1, glm::value_ptr(view.cameraRight));
    glUniform3fv(up_, 1, glm::value_ptr(view.cameraUp));
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(sprites_.size()));
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    ++stats.drawCalls;
    stats.particles += static_cast<int>(sprites_.size());
}

}  // namespace engine
