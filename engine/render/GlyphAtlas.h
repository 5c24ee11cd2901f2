#pragma once
// GlyphAtlas: glyphs rasterised with SDL_ttf into one coverage texture (red channel), packed
// in shelves and kept across frames. Fonts are files under assets/ by path without extension
// ("fonts/DejaVuSans" → .ttf), opened once per pixel size. When the texture fills up, it starts
// over (the next frames re-rasterise what they use).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include <glm/vec2.hpp>

namespace engine {

struct Glyph {
    glm::vec2 size{0.0f};   // pixels of the cell (font height tall)
    glm::vec2 uvMin{0.0f};  // cell in the atlas, v up
    glm::vec2 uvMax{0.0f};
    float advance = 0.0f;  // pen advance in pixels
};

class GlyphAtlas {
public:
    static constexpr int kSize = 1024;

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // A font at a line height in pixels; nullptr when the file does not load (warned once).
    struct Face;
    Face* FaceFor(const std::string& font, int lineHeight);
    // The glyph of a code point; nullptr when the font has none (it draws as nothing).
    const Glyph* GlyphFor(Face& face, char32_t codePoint);
    int LineSkip(const Face& face) const;
    float Kerning(Face& face, char32_t previous, char32_t next) const;

    unsigned texture() const { return texture_; }
    // Bumped whenever the atlas starts over: glyphs looked up before are no longer valid.
    int generation() const { return generation_; }

private:
    bool Place(int w, int h, glm::ivec2& at);
    void StartOver();

    unsigned texture_ = 0;
    glm::ivec2 shelf_{0};  // pen of the current shelf
    int shelfHeight_ = 0;
    int generation_ = 0;
    std::map<std::string, std::map<int, std::unique_ptr<Face>>> faces_;  // by font, then size
};

}  // namespace engine
