#include "engine/ui/UiDraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiExits.h"

namespace engine {
namespace {

struct GroupState {
    float alpha = 1.0f;
    bool blocks = true;
    float drawScale = 1.0f;  // see UiDrawItem
    glm::vec2 drawOffset{0.0f};
    bool leaving = false;  // below an object in its exit, which may be inactive
};

struct WalkContext {
    const UiExits* exits = nullptr;
    UiRect canvas;  // the canvas's rectangle, the whole screen
};

bool Covers(const UiRect& rect, const UiRect& area) {
    return rect.min.x <= area.min.x && rect.min.y <= area.min.y && rect.max.x >= area.max.x &&
           rect.max.y >= area.max.y;
}

// Below an object in its exit, its children that are active themselves draw with it.
void Walk(const GameObject& object, const UiPlacement& place, GroupState group,
          const WalkContext& context, std::vector<UiDrawItem>& out) {
    if (object.destroying()) {
        return;
    }
    float own = 1.0f;
    bool ownBlocks = true;
    for (const auto& c : object.components()) {
        const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
        if (g && g->enabled()) {
            own *= g->alpha();
            ownBlocks = ownBlocks && g->blocksRaycasts;
        }
    }
    const bool active = group.leaving ? object.activeSelf() : object.activeInHierarchy();
    if (active && own > 0.0f) {
        group.alpha *= own;
        group.blocks = group.blocks && ownBlocks;
    } else {
        // Hidden: drawn only while it leaves, and never hit.
        const UiExits* exits = context.exits;
        const std::optional<UiExits::Look> look =
            exits && !exits->empty() ? exits->Find(object) : std::nullopt;
        if (!look) {
            return;
        }
        group.alpha *= look->alpha;
        group.blocks = false;
        group.leaving = true;
        const glm::vec2 centre = place.rect.center();
        group.drawOffset += group.drawScale * (1.0f - look->scale) * centre;
        group.drawScale *= look->scale;
    }
    if (group.alpha <= 0.0f) {
        return;  // nothing below shows or takes hits
    }
    for (const auto& c : object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(c.get());
        if (!graphic || !graphic->enabled() || graphic->destroying()) {
            continue;
        }
        if (place.rect.size().x <= 0.0f || place.rect.size().y <= 0.0f) {
            continue;
        }
        UiDrawItem item;
        item.graphic = graphic;
        item.image = dynamic_cast<const Image*>(graphic);
        item.text = dynamic_cast<const Text*>(graphic);
        if (!item.image && !item.text) {
            continue;
        }
        item.rect = place.rect;
        item.color = graphic->color;
        item.color.a *= group.alpha;
        item.scale = place.scale;
        item.blocksRaycasts = graphic->raycastTarget && group.blocks;
        // A backdrop over the whole screen only fades: shrunk, its edges would show.
        if (!Covers(place.rect, context.canvas)) {
            item.drawScale = group.drawScale;
            item.drawOffset = group.drawOffset;
        }
        out.push_back(item);
    }
    for (const auto& child : object.children()) {
        Walk(*child, PlaceUiChild(place, *child), group, context, out);
    }
}

void FindCanvases(const GameObject& object, std::vector<const GameObject*>& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (object.GetComponent<Canvas>()) {
        out.push_back(&object);
        return;  // a canvas inside is a plain container
    }
    for (const auto& child : object.children()) {
        FindCanvases(*child, out);
    }
}

}  // namespace

std::vector<UiDrawItem> CollectUiDraws(const World& world, glm::vec2 screenSize) {
    UiDrawList list;
    CollectUiDraws(world, screenSize, list);
    return std::move(list.items);
}

void CollectUiDraws(const World& world, glm::vec2 screenSize, UiDrawList& list) {
    std::vector<const GameObject*>& canvases = list.canvases;
    canvases.clear();
    world.ForEachScene([&canvases](const Scene& scene) {
        for (const auto& root : scene.roots()) {
            FindCanvases(*root, canvases);
        }
    });
    // Stable by sortingOrder; an insertion sort needs no buffer, and canvases are few.
    for (std::size_t i = 1; i < canvases.size(); ++i) {
        const GameObject* canvas = canvases[i];
        const int order = canvas->GetComponent<Canvas>()->sortingOrder;
        std::size_t j = i;
        for (; j > 0 && order < canvases[j - 1]->GetComponent<Canvas>()->sortingOrder; --j) {
            canvases[j] = canvases[j - 1];
        }
        canvases[j] = canvas;
    }
    list.items.clear();
    WalkContext context{world.GetSystem<UiExits>(), {}};
    for (const GameObject* canvas : canvases) {
        const UiPlacement place = PlaceCanvas(*canvas, screenSize);
        context.canvas = place.rect;
        Walk(*canvas, place, {}, context, list.items);
    }
}

namespace {

UiVertex At(const UiRect& rect, glm::vec2 p) {
    const glm::vec2 size = rect.size();
    return {p, (p - rect.min) / size};
}

void Quad(const UiRect& rect, const UiRect& part, std::vector<UiVertex>& out) {
    const UiVertex a = At(rect, part.min);
    const UiVertex b = At(rect, {part.max.x, part.min.y});
    const UiVertex c = At(rect, part.max);
    const UiVertex d = At(rect, {part.min.x, part.max.y});
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Where the ray from the centre at angle (radians) leaves the rectangle.
glm::vec2 Edge(const UiRect& rect, float angle) {
    const glm::vec2 h = rect.size() * 0.5f;
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    const float tx = std::abs(d.x) > 1e-6f ? h.x / std::abs(d.x) : INFINITY;
    const float ty = std::abs(d.y) > 1e-6f ? h.y / std::abs(d.y) : INFINITY;
    return rect.center() + d * std::min(tx, ty);
}

void Radial(const Image& image, const UiRect& rect, std::vector<UiVertex>& out) {
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    static constexpr float kStart[4] = {-0.25f, 0.0f, 0.25f, 0.5f};  // bottom, right, top, left
    const float start = kStart[std::clamp(image.fillOrigin, 0, 3)] * kTau;
    const float dir = image.fillClockwise ? -1.0f : 1.0f;  // y up: clockwise turns negative
    const float sweep = image.fillAmount() * kTau;
    const glm::vec2 h = rect.size() * 0.5f;

    // Offsets along the sweep where the outline bends: the start, up to four corners, the end.
    std::array<float, 6> turns{};
    std::size_t count = 1;
    for (const glm::vec2 corner :
         {glm::vec2(h.x, h.y), glm::vec2(-h.x, h.y), glm::vec2(-h.x, -h.y), glm::vec2(h.x, -h.y)}) {
        float s = dir * (std::atan2(corner.y, corner.x) - start);
        s = std::fmod(std::fmod(s, kTau) + kTau, kTau);
        if (s > 0.0f && s < sweep) {
            std::size_t at = count++;  // kept in order as they come
            for (; turns[at - 1] > s; --at) {
                turns[at] = turns[at - 1];
            }
            turns[at] = s;
        }
    }
    turns[count++] = sweep;
    const UiVertex centre = At(rect, rect.center());
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const glm::vec2 a = Edge(rect, start + dir * turns[i]);
        const glm::vec2 b = Edge(rect, start + dir * turns[i + 1]);
        out.insert(out.end(), {centre, At(rect, a), At(rect, b)});
    }
}

// Nine quads: positions and uvs each cut at the corner size from both ends of each axis.
void Sliced(const Image& image, const UiRect& rect, float scale, std::vector<UiVertex>& out) {
    const float corner = std::max(image.cornerSize * scale, 0.0f);
    const float border = std::clamp(image.sliceBorder, 0.0f, 0.5f);
    float xs[4], ys[4];
    const glm::vec2 size = rect.size();
    const float cx = std::min(corner, size.x * 0.5f);
    const float cy = std::min(corner, size.y * 0.5f);
    xs[0] = rect.min.x, xs[1] = rect.min.x + cx, xs[2] = rect.max.x - cx, xs[3] = rect.max.x;
    ys[0] = rect.min.y, ys[1] = rect.min.y + cy, ys[2] = rect.max.y - cy, ys[3] = rect.max.y;
    const float uvs[4] = {0.0f, border, 1.0f - border, 1.0f};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) {
                continue;
            }
            const UiVertex a{{xs[i], ys[j]}, {uvs[i], uvs[j]}};
            const UiVertex b{{xs[i + 1], ys[j]}, {uvs[i + 1], uvs[j]}};
            const UiVertex c{{xs[i + 1], ys[j + 1]}, {uvs[i + 1], uvs[j + 1]}};
            const UiVertex d{{xs[i], ys[j + 1]}, {uvs[i], uvs[j + 1]}};
            out.insert(out.end(), {a, b, c, a, c, d});
        }
    }
}

}  // namespace

std::vector<UiVertex> ImageTriangles(const Image& image, const UiRect& rect, float scale) {
    std::vector<UiVertex> out;
    ImageTriangles(image, rect, out, scale);
    return out;
}

void ImageTriangles(const Image& image, const UiRect& rect, std::vector<UiVertex>& out,
                    float scale) {
    out.clear();
    if (rect.size().x <= 0.0f || rect.size().y <= 0.0f) {
        return;
    }
    if (image.type == ImageType::Sliced) {
        Sliced(image, rect, scale, out);
        return;
    }
    const float amount = image.fillAmount();
    if (image.type == ImageType::Simple || amount >= 1.0f) {
        Quad(rect, rect, out);
        return;
    }
    if (amount <= 0.0f) {
        return;
    }
    UiRect part = rect;
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical: {
            const int axis = image.fillMethod == FillMethod::Horizontal ? 0 : 1;
            // Origin 1 fills from the right (top) end, 0 from the left (bottom).
            if (image.fillOrigin == 1) {
                part.min[axis] = rect.max[axis] - rect.size()[axis] * amount;
            } else {
                part.max[axis] = rect.min[axis] + rect.size()[axis] * amount;
            }
            Quad(rect, part, out);
            break;
        }
        case FillMethod::Radial360:
            Radial(image, rect, out);
            break;
    }
}

}  // namespace engine
