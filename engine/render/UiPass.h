#pragma once
// UiPass: the UI canvas over the scene, in the order CollectUiDraws gives: images (colour,
// sprite, fill, grey-scale material) and texts (SDL_ttf glyphs from a shared atlas). Quads of
// the frame share one vertex buffer; neighbours with the same texture and mode share a draw.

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

private:
    enum class Mode { Textured = 0, Coverage = 1, GrayScale = 2 };
    struct Batch {
        unsigned texture = 0;
        Mode mode = Mode::Textured;
        int first = 0;  // vertex
        int count = 0;
    };

    void AddImage(const UiDrawItem& item);
    void AddText(const UiDrawItem& item);
    const std::vector<PlacedGlyph>& Layout(const Text& text, GlyphAtlas::Face& face,
                                           const UiRect& rect);
    void Vertex(glm::vec2 position, glm::vec2 uv, const glm::vec4& color);
    void Begin(unsigned texture, Mode mode);

    TextureCache& textures_;
    std::unique_ptr<GlyphAtlas> glyphs_;
    GlProgram program_;
    int screen_ = -1;  // uniform locations, looked up once after linking
    int sampler_ = -1;
    int mode_ = -1;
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
    int frame_ = 0;
};

}  // namespace engine
