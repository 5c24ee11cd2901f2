#pragma once
// What the renderer draws of the UI, after the frame, over the 3D scene (no depth test,
// alpha blending src-alpha / one-minus-src-alpha, pixels with the origin at the bottom left).
//
// CollectUiDraws lists every visible graphic in draw order: canvases by sortingOrder, then
// hierarchy order; inside a canvas depth first, a parent before its children, earlier
// siblings before later ones (later ones are on top). Listed: enabled Images and Texts on
// objects active in the hierarchy under a Canvas, with a non-empty rectangle, outside every
// canvas group of alpha 0 (a graphic whose own alpha is 0 is listed: it still takes hits; the
// renderer may skip drawing it), and the graphics of objects in their exit (UiExits.h), which
// never take hits. Each item carries:
//   rect   the object's screen rectangle (RectTransform.h), already scaled
//   color  the graphic's colour with alpha × canvas-group alpha
//   scale  pixels per canvas unit at the object (multiply Text::fontSize by scale.y)
// Draw an Image item as the triangles of ImageTriangles (positions in pixels, uv 0..1 over the
// sprite, v up), textured with the sprite (or plain white when it has none) times `color`.
// With the "GrayScale" material (material->name == "GrayScale"), draw it desaturated:
// rgb = dot(texel.rgb * color.rgb, (0.299, 0.587, 0.114)), alpha unchanged.
// Draw a Text item with its font at fontSize × scale.y pixels, lines wrapped to the rect
// width when wrap is set, the block placed by alignment inside the rect, in `color`.
// Hit testing uses the same list order (UiSystem.h): items whose graphic has raycastTarget
// and whose canvas groups block raycasts take hits; the last one holding the point is on top.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/UiRect.h"

namespace engine {

class World;
class GameObject;
class Graphic;
class Image;
class Text;

struct UiDrawItem {
    const Graphic* graphic = nullptr;
    const Image* image = nullptr;  // exactly one of image / text is set
    const Text* text = nullptr;
    UiRect rect;
    glm::vec4 color{1.0f};
    glm::vec2 scale{1.0f};
    bool blocksRaycasts = false;  // raycastTarget and every canvas group above blocks
    // Drawn at position × drawScale + drawOffset (pixels): below an object leaving (UiExits.h),
    // which shrinks about its centre; a graphic covering the whole canvas only fades. rect is
    // where the object is, unscaled.
    float drawScale = 1.0f;
    glm::vec2 drawOffset{0.0f};
};

// Every graphic of the world to draw on a screen of this size, in draw order (see above).
// Graphics under a group with alpha 0 are left out of the list (so they never take hits),
// but while the object hidden that way leaves.
std::vector<UiDrawItem> CollectUiDraws(const World& world, glm::vec2 screenSize);
// The same into a list kept from frame to frame, whose storage is reused.
struct UiDrawList {
    std::vector<UiDrawItem> items;
    std::vector<const GameObject*> canvases;
};
void CollectUiDraws(const World& world, glm::vec2 screenSize, UiDrawList& list);

struct UiVertex {
    glm::vec2 position;  // screen pixels
    glm::vec2 uv;        // 0..1 across the rectangle, (0,0) bottom left
};

// Triangle list (3 vertices per triangle) of an image in its rectangle:
//   Simple, or Filled with fillAmount 1: the two triangles of the rect.
//   Horizontal: the part [0, fillAmount] of the width from the origin edge, uv cut to match.
//   Vertical: the same along the height.
//   Radial360: a pie of fillAmount × 360° around the rect centre, starting at the origin
//   edge's midpoint (bottom, right, top, left), clockwise unless fillClockwise is false;
//   the pie is cut by the rectangle (uv follows positions linearly).
//   Sliced: nine quads, the corners cornerSize × scale pixels (at most half the rect's
//   side), their uv the outer sliceBorder of the sprite; fill settings do not apply.
//   fillAmount 0: no triangles. preserveAspect is applied by the renderer, which knows the
//   sprite's size: shrink the rect to the sprite's aspect about its centre before calling.
// scale: pixels per canvas unit (UiDrawItem::scale.y), for a sliced image's corners.
std::vector<UiVertex> ImageTriangles(const Image& image, const UiRect& rect, float scale = 1.0f);
// The same into `out` (cleared first).
void ImageTriangles(const Image& image, const UiRect& rect, std::vector<UiVertex>& out,
                    float scale = 1.0f);

}  // namespace engine
