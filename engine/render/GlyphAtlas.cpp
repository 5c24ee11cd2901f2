#include "engine/render/GlyphAtlas.h"

#include <SDL2/SDL_ttf.h>
#include "engine/render/Gl.h"

#include <cmath>
#include <set>
#include <vector>

#include "engine/data/Resources.h"
#include "engine/system/Log.h"

namespace engine {

namespace {

// A font asset is only its file: each pixel size opens its own TTF_Font.
struct FontFile {
    std::filesystem::path file;
};

void RegisterFontLoader() {
    static bool registered = false;
    if (!registered) {
        Resources::RegisterLoader<FontFile>({".ttf"}, [](const LoadSource& src) {
            return std::make_shared<FontFile>(FontFile{src.file});
        });
        registered = true;
    }
}

}  // namespace

struct GlyphAtlas::Face {
    TTF_Font* font = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
    int generation = 0;
    ~Face() {
        if (font) {
            TTF_CloseFont(font);
        }
    }
};

GlyphAtlas::GlyphAtlas() {
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf: ") + TTF_GetError());
    }
    RegisterFontLoader();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    std::vector<std::uint8_t> clear(static_cast<std::size_t>(kSize) * kSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() {
    faces_.clear();
    glDeleteTextures(1, &texture_);
    TTF_Quit();
}

GlyphAtlas::Face* GlyphAtlas::FaceFor(const std::string& font, int lineHeight) {
    // Looked up by the name itself: a font already open costs no copy of it.
    auto& sizes = faces_[font];
    if (const auto found = sizes.find(lineHeight); found != sizes.end()) {
        return found->second.get();
    }
    std::unique_ptr<Face>& face = sizes[lineHeight];
    const auto file = Resources::Load<FontFile>(font);
    if (!file) {
        Log::Warning("text font " + font + ": no such .ttf under the assets folder");
        return nullptr;
    }
    face = std::make_unique<Face>();
    // Open at the pixel size, then correct the point size so the line height comes out right.
    const std::string path = file->file.string();
    face->font = TTF_OpenFont(path.c_str(), lineHeight);
    if (face->font && TTF_FontHeight(face->font) != lineHeight && TTF_FontHeight(face->font) > 0) {
        const int points =
            std::max(1, static_cast<int>(std::lround(static_cast<double>(lineHeight) * lineHeight /
                                                     TTF_FontHeight(face->font))));
        TTF_CloseFont(face->font);
        face->font = TTF_OpenFont(path.c_str(), points);
    }
    if (!face->font) {
        Log::Warning("text font " + font + ": " + TTF_GetError());
        face.reset();
        return nullptr;
    }
    face->generation = generation_;
    return face.get();
}

int GlyphAtlas::LineSkip(const Face& face) const {
    return TTF_FontLineSkip(face.font);
}

float GlyphAtlas::Kerning(Face& face, char32_t previous, char32_t next) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face.font, previous, next));
}

bool GlyphAtlas::Place(int w, int h, glm::ivec2& at) {
    if (w + 1 > kSize || h + 1 > kSize) {
        return false;
    }
    if (shelf_.x + w + 1 > kSize) {
        shelf_ = {0, shelf_.y + shelfHeight_ + 1};
        shelfHeight_ = 0;
    }
    if (shelf_.y + h + 1 > kSize) {
        return false;
    }
    at = shelf_;
    shelf_.x += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

void GlyphAtlas::StartOver() {
    shelf_ = {0, 0};
    shelfHeight_ = 0;
    ++generation_;
}

const Glyph* GlyphAtlas::GlyphFor(Face& face, char32_t codePoint) {
    if (face.generation != generation_) {
        face.glyphs.clear();
        face.generation = generation_;
    }
    if (const auto found = face.glyphs.find(codePoint); found != face.glyphs.end()) {
        return &found->second;
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!TTF_GlyphIsProvided32(face.font, codePoint) ||
        TTF_GlyphMetrics32(face.font, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return nullptr;
    }
    Glyph glyph;
    glyph.advance = static_cast<float>(advance);
    SDL_Surface* rendered =
        codePoint == U' '
            ? nullptr
            : TTF_RenderGlyph32_Blended(face.font, codePoint, SDL_Color{255, 255, 255, 255});
    if (rendered) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        glm::ivec2 at;
        if (argb && !Place(argb->w, argb->h, at)) {
            StartOver();
            SDL_FreeSurface(argb);
            return nullptr;  // this frame draws the rest without it; the next one re-rasterises
        }
        if (argb) {
            // Rows go in bottom first, so v grows upwards like the rest of the UI.
            std::vector<std::uint8_t> coverage(static_cast<std::size_t>(argb->w) * argb->h);
            for (int y = 0; y < argb->h; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(
                    static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
                for (int x = 0; x < argb->w; ++x) {
                    coverage[static_cast<std::size_t>(argb->h - 1 - y) * argb->w + x] =
                        static_cast<std::uint8_t>(row[x] >> 24);
                }
            }
            glBindTexture(GL_TEXTURE_2D, texture_);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, argb->w, argb->h, GL_RED,
                            GL_UNSIGNED_BYTE, coverage.data());
            glyph.size = {argb->w, argb->h};
            glyph.uvMin = glm::vec2(at) / static_cast<float>(kSize);
            glyph.uvMax = glm::vec2(at + glm::ivec2(argb->w, argb->h)) / static_cast<float>(kSize);
            SDL_FreeSurface(argb);
        }
    }
    return &(face.glyphs[codePoint] = glyph);
}

}  // namespace engine
