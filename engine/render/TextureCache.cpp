#include "engine/render/TextureCache.h"

#include "engine/render/Gl.h"

#include "engine/data/Resources.h"
#include "engine/render/Bitmap.h"
#include "engine/system/Log.h"

namespace engine {

TextureCache::TextureCache() {
    Bitmap white;
    white.width = 1;
    white.height = 1;
    white.rgba = {255, 255, 255, 255};
    white_ = Create(white);
}

TextureCache::~TextureCache() {
    for (auto& [path, entry] : byPath_) {
        if (entry.id != white_) {
            glDeleteTextures(1, &entry.id);
        }
    }
    glDeleteTextures(1, &white_);
}

unsigned TextureCache::Create(const Bitmap& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

unsigned TextureCache::Get(const std::string& path) {
    return path.empty() ? white_ : Find(path).id;
}

glm::ivec2 TextureCache::Size(const std::string& path) {
    return path.empty() ? glm::ivec2(1) : Find(path).size;
}

const TextureCache::Entry& TextureCache::Find(const std::string& path) {
    if (const auto found = byPath_.find(path); found != byPath_.end()) {
        return found->second;
    }
    const std::shared_ptr<const Bitmap> image = Resources::Load<Bitmap>(path);
    if (!image) {
        Log::Warning("texture " + path + ": no such PNG under the assets folder");
        return byPath_[path] = Entry{white_, glm::ivec2(1)};
    }
    return byPath_[path] = Entry{Create(*image), glm::ivec2(image->width, image->height)};
}

}  // namespace engine
