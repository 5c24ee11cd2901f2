#pragma once
// Text layout: a Text's string broken into lines (at '\n', and at spaces to fit the
// rectangle's width when wrap is set), each line placed by the alignment, the block of lines
// placed inside the rectangle. UTF-8; bytes that are not valid UTF-8 show as U+FFFD.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/GlyphAtlas.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Text;

struct PlacedGlyph {
    glm::vec2 position{0.0f};  // bottom left of the glyph's cell, screen pixels
    Glyph glyph;
};

void DecodeUtf8(std::string_view text, std::u32string& out);  // out cleared first

// What a layout works in, kept from one layout to the next so that laying a text out again
// (it moved, or a scale changed its size) allocates nothing once the buffers have grown.
struct TextLayoutScratch {
    struct Line {
        std::u32string text;
        float width = 0.0f;
    };
    std::u32string all;
    std::vector<Line> lines;  // the first `count` are this layout's; the rest keep storage
    std::size_t count = 0;
};

// Into `out` (cleared first), reusing its storage and the scratch's.
void LayOutText(GlyphAtlas& atlas, GlyphAtlas::Face& face, const Text& text, const UiRect& rect,
                std::vector<PlacedGlyph>& out, TextLayoutScratch& scratch);

}  // namespace engine
