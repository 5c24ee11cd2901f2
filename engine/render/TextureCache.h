#pragma once
// TextureCache: GL textures of images by asset path; a path that does not load gives the
// white texture (warned about once), so a missing sprite never stops a frame.

#include <memory>
#include <string>
#include <unordered_map>

#include <glm/vec2.hpp>

namespace engine {

struct Bitmap;

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    unsigned Get(const std::string& path);  // empty path: white
    unsigned white() const { return white_; }
    // Pixel size of the texture of path (1 × 1 for white).
    glm::ivec2 Size(const std::string& path);
    // A texture of pixels made in code (linear filtering, clamped).
    static unsigned Create(const Bitmap& image);

private:
    unsigned white_ = 0;
    struct Entry {
        unsigned id = 0;
        glm::ivec2 size{1};
    };
    const Entry& Find(const std::string& path);

    std::unordered_map<std::string, Entry> byPath_;
};

}  // namespace engine
