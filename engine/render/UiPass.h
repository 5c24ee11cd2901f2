#pragma once
// UiPass: the UI canvas over the scene, in the order CollectUiDraws gives: images (colour,
// sprite, fill, grey-scale material) and texts (SDL_ttf glyphs from a shared atlas). Quads of
// the frame share one vertex buffer; neighbours with the same texture and mode share a draw.

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/FrameView.h"
#include "engine/render/GlProgram.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/UiDraw.h"

namespace engine {

class World;
class TextureCache;
class GlyphAtlas;
class Text;
struct UiDrawItem;

class UiPass {
public:
    explicit UiPass(TextureCache& textures);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    void Draw(World& world, glm::ivec2 viewport, RenderStats& stats);

    static constexpr std::size_t kModes = 4;
    // Every program variant, for reporting the ones that did not link.
    std::array<const GlProgram*, kModes> programs() const;

private:
    // One program each (kUiFragment's variants), in this order.
    enum class Mode { Textured = 0, Solid = 1, Coverage = 2, GrayScale = 3 };
    struct Batch {
        unsigned texture = 0;
        Mode mode = Mode::Textured;
        bool blend = true;  // false: every pixel opaque, so nothing below need be read
        int first = 0;      // vertex
        int count = 0;
    };
    struct Program {
        explicit Program(Mode mode);
        GlProgram program;
        int screen = -1;  // uniform location, looked up once after linking
    };

    void AddImage(const UiDrawItem& item);
    void AddText(const UiDrawItem& item);
    const std::vector<PlacedGlyph>& Layout(const Text& text, GlyphAtlas::Face& face,
                                           const UiRect& rect);
    void Vertex(glm::vec2 position, glm::vec2 uv, const glm::vec4& color);
    void Begin(unsigned texture, Mode mode, bool blend);

    TextureCache& textures_;
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::array<std::unique_ptr<Program>, kModes> programs_;  // by Mode
    unsigned vao_ = 0;
    unsigned buffer_ = 0;
    // Kept from frame to frame for their storage.
    UiDrawList draws_;
    std::vector<UiVertex> triangles_;
    std::vector<float> vertices_;
    std::vector<Batch> batches_;
    // A text's glyphs, laid out again only when what they depend on changes.
    struct LaidOut {
        std::string text;
        UiRect rect;
        const GlyphAtlas::Face* face = nullptr;
        int alignment = 0;
        bool wrap = false;
        int generation = -1;
        int frame = 0;  // the last frame that drew it
        std::vector<PlacedGlyph> glyphs;
    };
    std::unordered_map<const Text*, LaidOut> laidOut_;
    TextLayoutScratch layoutScratch_;
    int frame_ = 0;
};

}  // namespace engine
