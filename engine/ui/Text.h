#pragma once
// Text: a string drawn inside the object's rectangle.
//
//   font       font file path without extension under assets/ ("fonts/DejaVuSans" → .ttf)
//   bold       draw with the bold face of the font (the file with "-Bold" after its name)
//   fontSize   line height in canvas units (scaled like the rectangle)
//   alignment  where the block of lines sits in the rectangle
//   wrap       break lines at spaces to fit the rectangle's width; lines also break at '\n'
// Text does not take hits by default, so a label never hides the button under it.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    static void Reflect(TypeBuilder<Text>& type);

    Text() { raycastTarget = false; }

    std::string text;
    std::string font = "fonts/DejaVuSans";
    float fontSize = 48.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool wrap = true;
};

}  // namespace engine
