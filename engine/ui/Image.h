#pragma once
// Image: a coloured, optionally textured rectangle, optionally partly filled.
//
//   sprite     texture asset path without extension under assets/ ("Sprites/Diamond"); empty:
//              a plain rectangle in `color`
//   material   nullptr: the default UI material; the "GrayScale" material draws the image
//              desaturated (see UiDraw.h)
//   type Filled ("imageType" in data files) with fillAmount 0..1 shows part of the rectangle
//   (geometry in UiDraw.h):
//     Horizontal  fillOrigin 0 left, 1 right        Vertical  fillOrigin 0 bottom, 1 top
//     Radial360   fillOrigin 0 bottom, 1 right, 2 top, 3 left; clockwise by default
//   type Sliced: the sprite's corners (sliceBorder of its width and height on each side) keep
//   cornerSize canvas units on screen whatever the rectangle's size; edges and middle stretch.

#include <memory>
#include <string>

#include "engine/graphics/Material.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled, Sliced };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    static void Reflect(TypeBuilder<Image>& type);

    std::string sprite;
    std::shared_ptr<const Material> material;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;  // fit the sprite's aspect inside the rectangle, centred
    float sliceBorder = 0.25f;    // 0..0.5 of the sprite
    float cornerSize = 24.0f;     // canvas units

    float fillAmount() const { return fillAmount_; }
    void fillAmount(float value);  // clamped to 0..1

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
