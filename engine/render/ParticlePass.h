#pragma once
// ParticlePass: the particles of every playing ParticleSystem as camera-facing, alpha-blended
// quads, back to front, from one instance buffer filled once a frame: one draw call in all.

#include <vector>

#include "engine/render/FrameView.h"
#include "engine/render/GlProgram.h"

namespace engine {

class World;
class ParticleSystem;

class ParticlePass {
public:
    ParticlePass();
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    void Draw(World& world, const FrameView& view, RenderStats& stats);

private:
    struct Sprite {
        float depth;
        float data[8];  // position, size, colour
    };

    GlProgram program_;
    int viewProjection_ = -1;  // uniform locations, looked up once after linking
    int right_ = -1;
    int up_ = -1;
    unsigned vao_ = 0;
    unsigned corners_ = 0;
    unsigned instances_ = 0;
    std::vector<ParticleSystem*> systems_;  // kept for its storage
    std::vector<Sprite> sprites_;
    std::vector<float> data_;
};

}  // namespace engine
