#include "core/DiamondPanel.h"

#include <string>

#include "core/AmountDisplay.h"
#include "core/DiamondManager.h"
#include "core/GameManager.h"
#include "engine/core/Coroutines.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void DiamondPanel::Reflect(engine::TypeBuilder<DiamondPanel>& type) {
    type.Field("amountDisplay", &DiamondPanel::amountDisplay)
        .Field("Icon", &DiamondPanel::Icon)
        .Field("negDisplay", &DiamondPanel::negDisplay);
}

namespace {

glm::vec2 ScreenSize(engine::World& world) {
    return glm::vec2(world.System<engine::Input>().screenSize());
}

}  // namespace

void DiamondPanel::Initialize(::UIManager* uiManager) {
    UIPanel::Initialize(uiManager);
    if (::AmountDisplay* display = amountDisplay.get()) {
        display->Initialize(GameManager());
    }
    if (engine::Text* neg = negDisplay.get()) {
        negDisplayIniPos = neg->transform().localPosition();
        neg->gameObject().SetActive(false);
    }
}

::DiamondManager* DiamondPanel::Diamonds() const {
    ::GameManager* gm = GameManager();
    return gm ? gm->DiamondManager.get() : nullptr;
}

void DiamondPanel::PlayAnimation(int _amount, bool withTextAnim, bool withIconAnim) {
    ::DiamondManager* diamonds = Diamonds();
    if (!diamonds) {
        return;
    }
    const int start = diamonds->DiamondAmount();
    if (withTextAnim) {
        // The whole new total is stored before the count starts and only the counter counts,
        // so a game that ends mid-count keeps all of what was won or spent.
        diamonds->DiamondAmount(start + _amount);
        engine::Ref<::DiamondManager> ref(diamonds);
        engine::Tween::To([start] { return start; },
                          [ref](int value) {
                              if (ref) {
                                  ref->ShowCount(value);
                              }
                          },
                          start + _amount, kCountSeconds)
            .SetTarget(*this);
    } else {
        diamonds->AddDiamond(_amount);
    }
    if (withIconAnim) {
        PlayIconAnimation();
    }
    if (_amount < 0) {
        PlayNegAnimation(_amount);
    }
}

void DiamondPanel::PlayIconAnimation() {
    ShowPanel();
    StartCoroutine(PlayIconAnimationIe());
}

engine::Co DiamondPanel::PlayIconAnimationIe() {
    for (int i = 0; i < kFlyingIcons; ++i) {
        LaunchIcon();
        co_await engine::WaitForSeconds{0.1f};
    }
}

// One copy of the icon grows and shrinks while it flies from below-left onto the icon. UI
// positions are screen points here: the copy keeps its place on screen when it is reparented.
void DiamondPanel::LaunchIcon() {
    engine::Image* icon = Icon.get();
    if (!icon) {
        return;
    }
    const glm::vec2 screen = ScreenSize(world());
    engine::Transform* root = transform().root();
    engine::GameObject& copy = engine::Instantiate(icon->gameObject(), root);
    copy.SetActive(true);
    const glm::vec2 target = engine::PlaceUiObject(icon->gameObject(), screen).pivot;
    float scale = 1.0f;
    if (const auto* canvas = root->gameObject().GetComponent<engine::Canvas>()) {
        scale = canvas->ScaleFactor(screen);
    }
    copy.transform().localScale(glm::vec3(1.0f));
    engine::SetScreenPivot(copy, target + glm::vec2(-300.0f, -600.0f) * scale, screen);

    engine::Tween::Scale(copy.transform(), glm::vec3(2.0f), 0.5f)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
    engine::Ref<engine::GameObject> ref(copy);
    engine::Tween::To(
        [ref, screen] { return ref ? engine::PlaceUiObject(*ref, screen).pivot : glm::vec2(0.0f); },
        [ref, screen](glm::vec2 p) {
            if (ref) {
                engine::SetScreenPivot(*ref, p, screen);
            }
        },
        target, 1.0f)
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(copy)
        .OnComplete([ref] {
            if (ref) {
                ref->world().Destroy(ref.get());
            }
        });
    const glm::vec2 here = engine::PlaceUiObject(copy, screen).pivot;
    copy.transform().SetParent(icon->transform().parent(), false);
    engine::SetScreenPivot(copy, here, screen);
}

void DiamondPanel::PlayNegAnimation(int _amount) {
    engine::Text* neg = negDisplay.get();
    if (!neg) {
        return;
    }
    engine::Tween::Kill(*neg);  // its fades; a rise started earlier keeps going
    engine::Transform& t = neg->transform();
    t.localPosition(negDisplayIniPos);
    neg->color = glm::vec4(1.0f);
    neg->text = std::to_string(_amount);
    neg->gameObject().SetActive(true);
    t.localPosition(negDisplayIniPos);
    engine::Ref<engine::GameObject> ref(neg->gameObject());
    engine::Tween::LocalMoveY(t, 100.0f, 2.0f).OnComplete([ref] {
        if (ref) {
            ref->SetActive(false);
        }
    });
    engine::Tween::Fade(*neg, 0.0f, 0.0f);
    engine::Tween::Fade(*neg, 1.0f, 1.0f).SetLoops(2, engine::LoopType::Yoyo);
}
