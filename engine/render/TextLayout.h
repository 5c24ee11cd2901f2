#pragma once
// Text layout: a Text's string broken into lines (at '\n', and at spaces to fit the
// rectangle's width when wrap is set), each line placed by the alignment, the block of lines
// placed inside the rectangle. UTF-8; bytes that are not valid UTF-8 show as U+FFFD.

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

std::u32string DecodeUtf8(std::string_view text);

std::vector<PlacedGlyph> LayOutText(GlyphAtlas& atlas, GlyphAtlas::Face& face, const Text& text,
                                    const UiRect& rect);

}  // namespace engine
