#include "engine/render/UiPass.h"

#include "engine/render/Gl.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Shaders.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDraw.h"

namespace engine {

namespace {
constexpr int kFloatsPerVertex = 8;

std::string ModeSource(std::size_t mode) {
    static constexpr const char* kDefines[] = {nullptr, "SOLID", "COVERAGE", "GRAY_SCALE"};
    std::vector<const char*> defines;
    if (kDefines[mode]) {
        defines.push_back(kDefines[mode]);
    }
    return Shaders::WithDefines(Shaders::kUiFragment, defines);
}
}  // namespace

UiPass::Program::Program(Mode mode)
    : program(Shaders::kUiVertex, ModeSource(static_cast<std::size_t>(mode))),
      screen(program.Uniform("uScreen")) {
    if (program.id()) {
        glUseProgram(program.id());
        glUniform1i(program.Uniform("uTexture"), 0);  // the one texture unit
    }
}

UiPass::UiPass(TextureCache& textures)
    : textures_(textures), glyphs_(std::make_unique<GlyphAtlas>()) {
    for (std::size_t mode = 0; mode < kModes; ++mode) {
        programs_[mode] = std::make_unique<Program>(static_cast<Mode>(mode));
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
}

std::array<const GlProgram*, UiPass::kModes> UiPass::programs() const {
    std::array<const GlProgram*, kModes> all{};
    for (std::size_t i = 0; i < kModes; ++i) {
        all[i] = &programs_[i]->program;
    }
    return all;
}

UiPass::~UiPass() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

void UiPass::Vertex(glm::vec2 p, glm::vec2 uv, const glm::vec4& c) {
    vertices_.insert(vertices_.end(), {p.x, p.y, uv.x, uv.y, c.r, c.g, c.b, c.a});
    ++batches_.back().count;
}

void UiPass::Begin(unsigned texture, Mode mode, bool blend) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().mode != mode ||
        batches_.back().blend != blend) {
        batches_.push_back(
            {texture, mode, blend, static_cast<int>(vertices_.size() / kFloatsPerVertex), 0});
    }
}

void UiPass::AddImage(const UiDrawItem& item) {
    const Image& image = *item.image;
    UiRect rect = item.rect;
    if (image.preserveAspect && !image.sprite.empty()) {
        const glm::vec2 sprite(textures_.Size(image.sprite));
        const glm::vec2 size = rect.size();
        const float fit = std::min(size.x / sprite.x, size.y / sprite.y);
        const glm::vec2 half = sprite * fit * 0.5f;
        rect = {rect.center() - half, rect.center() + half};
    }
    rect = {rect.min * item.drawScale + item.drawOffset,
            rect.max * item.drawScale + item.drawOffset};
    const bool gray = image.material && image.material->name == "GrayScale";
    const unsigned texture = textures_.Get(image.sprite);
    // A plain rectangle (the white texture) needs no texture read; opaque, no blending either.
    if (texture == textures_.white() && !gray) {
        Begin(texture, Mode::Solid, item.color.a < 1.0f);
    } else {
        Begin(texture, gray ? Mode::GrayScale : Mode::Textured, true);
    }
    ImageTriangles(image, rect, triangles_, item.scale.y * item.drawScale);
    for (const UiVertex& v : triangles_) {
        Vertex(v.position, v.uv, item.color);
    }
}

void UiPass::AddText(const UiDrawItem& item) {
    const Text& text = *item.text;
    const int lineHeight = std::max(1, static_cast<int>(std::lround(text.fontSize * item.scale.y)));
    GlyphAtlas::Face* face = glyphs_->FaceFor(text.font, lineHeight);
    if (!face || text.text.empty()) {
        return;
    }
    Begin(glyphs_->texture(), Mode::Coverage, true);
    // Laid out where the text is and then scaled, so a text that leaves keeps its layout and face.
    const float k = item.drawScale;
    for (const PlacedGlyph& g : Layout(text, *face, item.rect)) {
        const glm::vec2 lo = g.position * k + item.drawOffset;
        const glm::vec2 hi = (g.position + g.glyph.size) * k + item.drawOffset;
        const Glyph& q = g.glyph;
        Vertex(lo, q.uvMin, item.color);
        Vertex({hi.x, lo.y}, {q.uvMax.x, q.uvMin.y}, item.color);
        Vertex(hi, q.uvMax, item.color);
        Vertex(lo, q.uvMin, item.color);
        Vertex(hi, q.uvMax, item.color);
        Vertex({lo.x, hi.y}, {q.uvMin.x, q.uvMax.y}, item.color);
    }
}

const std::vector<PlacedGlyph>& UiPass::Layout(const Text& text, GlyphAtlas::Face& face,
                                               const UiRect& rect) {
    LaidOut& entry = laidOut_[&text];
    entry.frame = frame_;
    const int alignment = static_cast<int>(text.alignment);
    if (entry.generation == glyphs_->generation() && entry.face == &face && entry.rect == rect &&
        entry.alignment == alignment && entry.wrap == text.wrap && entry.text == text.text) {
        return entry.glyphs;
    }
    // The generation before laying out: should the atlas start over meanwhile, the next frame
    // lays the text out again.
    entry.generation = glyphs_->generation();
    LayOutText(*glyphs_, face, text, rect, entry.glyphs, layoutScratch_);
    entry.text = text.text;
    entry.rect = rect;
    entry.face = &face;
    entry.alignment = alignment;
    entry.wrap = text.wrap;
    return entry.glyphs;
}

void UiPass::Draw(World& world, glm::ivec2 viewport, RenderStats& stats) {
    ++frame_;
    CollectUiDraws(world, glm::vec2(viewport), draws_);
    const std::vector<UiDrawItem>& items = draws_.items;
    if (items.empty()) {
        return;
    }
    vertices_.clear();
    batches_.clear();
    for (const UiDrawItem& item : items) {
        if (item.color.a <= 0.0f) {
            continue;  // listed for its hits only
        }
        if (item.image) {
            AddImage(item);
        } else if (item.text) {
            AddText(item);
        }
    }
    if (vertices_.empty()) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    std::array<bool, kModes> screenSet{};  // the screen size, once a frame for each program used
    for (const Batch& batch : batches_) {
        const auto mode = static_cast<std::size_t>(batch.mode);
        const Program& program = *programs_[mode];
        if (batch.count == 0 || !program.program.id()) {
            continue;
        }
        glUseProgram(program.program.id());
        if (!screenSet[mode]) {
            glUniform2f(program.screen, static_cast<float>(viewport.x),
                        static_cast<float>(viewport.y));
            screenSet[mode] = true;
        }
        if (batch.blend) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++stats.drawCalls;
        stats.uiQuads += batch.count / 6;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // Texts gone from the screen (or destroyed) leave their layouts behind; drop them now
    // and then rather than look them up every frame.
    if (laidOut_.size() > 64) {
        std::erase_if(laidOut_, [this](const auto& entry) { return entry.second.frame != frame_; });
    }
}

}  // namespace engine
