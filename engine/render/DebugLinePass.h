#pragma once
// DebugLinePass: the frame's debug lines (engine/graphics/DebugLines) over the scene, depth
// tested, in one draw call. A world without lines costs one lookup and nothing else.

#include <vector>

#include "engine/render/FrameView.h"
#include "engine/render/GlProgram.h"

namespace engine {

class World;

class DebugLinePass {
public:
    DebugLinePass();
    ~DebugLinePass();
    DebugLinePass(const DebugLinePass&) = delete;
    DebugLinePass& operator=(const DebugLinePass&) = delete;

    void Draw(const World& world, const FrameView& view, RenderStats& stats);

private:
    GlProgram program_;
    int viewProjection_ = -1;
    unsigned vao_ = 0;
    unsigned vertices_ = 0;
    std::vector<float> data_;  // position and colour per vertex
};

}  // namespace engine
