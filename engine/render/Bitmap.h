#pragma once
// Bitmap: RGBA8 pixels, rows bottom to top (GL's order). PNG files under assets/ load through
// Resources ("Sprites/Fish" → assets/Sprites/Fish.png) once RegisterBitmapLoader has run.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width × height × 4

    // Writes a PNG (rows flipped back to top-first); false with the reason in error.
    bool WritePng(const std::filesystem::path& file, std::string& error) const;
    // The pixel at (x, y), y counted from the bottom; {0,0,0,0} outside the image.
    std::uint32_t PixelAt(int x, int y) const;  // 0xRRGGBBAA
};

void RegisterBitmapLoader();

}  // namespace engine
