#include "engine/render/Bitmap.h"

#include <memory>

#include "engine/data/Resources.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image.h>
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

bool Bitmap::WritePng(const std::filesystem::path& file, std::string& error) const {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        error = "no pixels to write";
        return false;
    }
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> topFirst(rgba.size());
    for (int y = 0; y < height; ++y) {
        const auto from = rgba.begin() + static_cast<std::ptrdiff_t>(y * row);
        std::copy(from, from + static_cast<std::ptrdiff_t>(row),
                  topFirst.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
    }
    if (!stbi_write_png(file.string().c_str(), width, height, 4, topFirst.data(),
                        static_cast<int>(row))) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

std::uint32_t Bitmap::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return 0;
    }
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return (std::uint32_t{rgba[at]} << 24) | (std::uint32_t{rgba[at + 1]} << 16) |
           (std::uint32_t{rgba[at + 2]} << 8) | rgba[at + 3];
}

void RegisterBitmapLoader() {
    Resources::RegisterLoader<Bitmap>(
        {".png"}, [](const LoadSource& src) -> std::shared_ptr<Bitmap> {
            const std::string bytes = src.ReadBytes();
            int w = 0;
            int h = 0;
            int channels = 0;
            stbi_set_flip_vertically_on_load(1);
            stbi_uc* pixels =
                stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                      static_cast<int>(bytes.size()), &w, &h, &channels, 4);
            if (!pixels) {
                src.Error(std::string("not a readable PNG: ") + stbi_failure_reason());
                return nullptr;
            }
            auto image = std::make_shared<Bitmap>();
            image->width = w;
            image->height = h;
            image->rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
            stbi_image_free(pixels);
            return image;
        });
}

}  // namespace engine
