#include "engine/ui/UiTypes.h"

#include "engine/data/FieldCodecs.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// Every UI Reflect lives here, so the heavy codec header is compiled once.

namespace engine {

void Canvas::Reflect(TypeBuilder<Canvas>& type) {
    type.Field("referenceResolution", &Canvas::referenceResolution)
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("sortingOrder", &Canvas::sortingOrder);
}

void RectTransform::Reflect(TypeBuilder<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& type) {
    type.Property("alpha", &CanvasGroup::alpha, &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void Graphic::Reflect(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

void Image::Reflect(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("material", &Image::material)
        // "type" in a file names the component, so a data file could never reach the field.
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("sliceBorder", &Image::sliceBorder)
        .Field("cornerSize", &Image::cornerSize)
        .Field("fillAmount", &Image::fillAmount_);
}

void Text::Reflect(TypeBuilder<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("bold", &Text::bold)
        .Field("wrap", &Text::wrap);
}

void Selectable::Reflect(TypeBuilder<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable);
}

void Button::Reflect(TypeBuilder<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

void Toggle::Reflect(TypeBuilder<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic)
        .Field("offGraphic", &Toggle::offGraphic)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

void RegisterUiTypes(TypeRegistry& registry) {
    registry.Enum<CanvasScaleMode>({{"Fit", CanvasScaleMode::Fit},
                                    {"MatchWidth", CanvasScaleMode::MatchWidth},
                                    {"MatchHeight", CanvasScaleMode::MatchHeight}});
    registry.Enum<ImageType>({{"Simple", ImageType::Simple},
                              {"Filled", ImageType::Filled},
                              {"Sliced", ImageType::Sliced}});
    registry.Enum<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                               {"Vertical", FillMethod::Vertical},
                               {"Radial360", FillMethod::Radial360}});
    registry.Enum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                               {"UpperCenter", TextAnchor::UpperCenter},
                               {"UpperRight", TextAnchor::UpperRight},
                               {"MiddleLeft", TextAnchor::MiddleLeft},
                               {"MiddleCenter", TextAnchor::MiddleCenter},
                               {"MiddleRight", TextAnchor::MiddleRight},
                               {"LowerLeft", TextAnchor::LowerLeft},
                               {"LowerCenter", TextAnchor::LowerCenter},
                               {"LowerRight", TextAnchor::LowerRight}});
    registry.Register<Canvas>("Canvas");
    registry.Register<RectTransform>("RectTransform");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
}

}  // namespace engine
