#include "engine/render/DebugLinePass.h"

#include "engine/render/Gl.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/World.h"
#include "engine/graphics/DebugLines.h"
#include "engine/render/Shaders.h"
#include "engine/render/VertexLayout.h"

namespace engine {

namespace {
constexpr int kFloatsPerVertex = 7;
}

DebugLinePass::DebugLinePass()
    : program_(Shaders::kLineVertex, Shaders::kLineFragment),
      viewProjection_(program_.Uniform("uViewProjection")) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(VertexLayout::kPosition);
    glVertexAttribPointer(VertexLayout::kPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(VertexLayout::kColor);
    glVertexAttribPointer(VertexLayout::kColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
}

DebugLinePass::~DebugLinePass() {
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vao_);
}

void DebugLinePass::Draw(const World& world, const FrameView& view, RenderStats& stats) {
    const DebugLines* lines = world.GetSystem<DebugLines>();
    if (!lines || lines->segments().empty() || !program_.id()) {
        return;
    }
    data_.clear();
    for (const DebugLines::Segment& s : lines->segments()) {
        for (const glm::vec3& p : {s.from, s.to}) {
            data_.insert(data_.end(), {p.x, p.y, p.z, s.color.r, s.color.g, s.color.b, s.color.a});
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.size() * sizeof(float)),
                 data_.data(), GL_STREAM_DRAW);
    glUseProgram(program_.id());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(data_.size() / kFloatsPerVertex));
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    ++stats.drawCalls;
    stats.debugLines += static_cast<int>(lines->segments().size());
}

}  // namespace engine
