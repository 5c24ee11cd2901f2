#include "engine/render/TextLayout.h"

#include <cmath>

#include "engine/ui/Text.h"

namespace engine {

namespace {

using Line = TextLayoutScratch::Line;

// A fresh line at the end of the scratch's, reusing the storage of one laid out before.
Line& AddLine(TextLayoutScratch& scratch) {
    if (scratch.count == scratch.lines.size()) {
        scratch.lines.emplace_back();
    }
    Line& line = scratch.lines[scratch.count++];
    line.text.clear();
    line.width = 0.0f;
    return line;
}

float Width(GlyphAtlas& atlas, GlyphAtlas::Face& face, std::u32string_view s) {
    float width = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (const Glyph* g = atlas.GlyphFor(face, s[i])) {
            width += g->advance + (i > 0 ? atlas.Kerning(face, s[i - 1], s[i]) : 0.0f);
        }
    }
    return width;
}

// Width(line.text + " " + word), carrying on from line.width: the same sum, term by term.
float WidthAfter(GlyphAtlas& atlas, GlyphAtlas::Face& face, const Line& line,
                 std::u32string_view word) {
    float width = line.width;
    char32_t previous = line.text.back();
    const auto add = [&](char32_t c) {
        if (const Glyph* g = atlas.GlyphFor(face, c)) {
            width += g->advance + atlas.Kerning(face, previous, c);
        }
        previous = c;
    };
    add(U' ');
    for (const char32_t c : word) {
        add(c);
    }
    return width;
}

// Greedy: as many words as fit; a word longer than the width stands on a line of its own.
void Wrap(GlyphAtlas& atlas, GlyphAtlas::Face& face, std::u32string_view paragraph, float limit,
          bool wrap, TextLayoutScratch& scratch) {
    if (!wrap) {
        Line& line = AddLine(scratch);
        line.text.assign(paragraph);
        line.width = Width(atlas, face, paragraph);
        return;
    }
    Line* line = &AddLine(scratch);  // the line being filled, always the last one
    std::size_t start = 0;
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(U' ', start);
        if (end == std::u32string_view::npos) {
            end = paragraph.size();
        }
        const std::u32string_view word = paragraph.substr(start, end - start);
        if (line->text.empty()) {
            line->text.assign(word);
            line->width = Width(atlas, face, word);
        } else {
            const float width = WidthAfter(atlas, face, *line, word);
            if (width > limit) {
                line = &AddLine(scratch);
                line->text.assign(word);
                line->width = Width(atlas, face, word);
            } else {
                line->text += U' ';
                line->text += word;
                line->width = width;
            }
        }
        start = end + 1;
    }
}

int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower

}  // namespace

void DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int extra = b < 0x80         ? 0
                          : (b >> 5) == 6  ? 1
                          : (b >> 4) == 14 ? 2
                          : (b >> 3) == 30 ? 3
                                           : -1;
        char32_t cp = extra == 0   ? b
                      : extra == 1 ? (b & 0x1F)
                      : extra == 2 ? (b & 0x0F)
                                   : (b & 0x07);
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = (c >> 6) == 2;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

void LayOutText(GlyphAtlas& atlas, GlyphAtlas::Face& face, const Text& text, const UiRect& rect,
                std::vector<PlacedGlyph>& placed, TextLayoutScratch& scratch) {
    placed.clear();
    DecodeUtf8(text.text, scratch.all);
    const std::u32string& all = scratch.all;
    scratch.count = 0;
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos) {
            end = all.size();
        }
        Wrap(atlas, face, std::u32string_view(all).substr(start, end - start), rect.size().x,
             text.wrap, scratch);
        start = end + 1;
    }
    const float skip = static_cast<float>(atlas.LineSkip(face));
    const float block = skip * static_cast<float>(scratch.count);
    const int row = Row(text.alignment);
    const float top = row == 0   ? rect.max.y
                      : row == 1 ? rect.center().y + block * 0.5f
                                 : rect.min.y + block;
    for (std::size_t l = 0; l < scratch.count; ++l) {
        const Line& line = scratch.lines[l];
        const int column = Column(text.alignment);
        float x = column == 0   ? rect.min.x
                  : column == 1 ? rect.center().x - line.width * 0.5f
                                : rect.max.x - line.width;
        x = std::round(x);
        const float lineTop = std::round(top - skip * static_cast<float>(l));
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            const Glyph* g = atlas.GlyphFor(face, line.text[i]);
            if (!g) {
                continue;
            }
            if (i > 0) {
                x += atlas.Kerning(face, line.text[i - 1], line.text[i]);
            }
            if (g->size.x > 0) {
                placed.push_back({{x, lineTop - g->size.y}, *g});
            }
            x += g->advance;
        }
    }
}

}  // namespace engine
