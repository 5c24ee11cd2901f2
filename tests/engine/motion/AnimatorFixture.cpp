#include "AnimatorFixture.h"

#include "engine/core/World.h"

#include "engine/data/FieldCodecs.h"
#include "engine/data/TypeRegistry.h"
#include "engine/motion/AnimationTypes.h"

namespace engine::test {

void EventRecorder::Reflect(TypeBuilder<EventRecorder>& type) {
    type.Method("Hit", &EventRecorder::Hit)
        .Method("Note", &EventRecorder::Note)
        .Method("Count", &EventRecorder::Count)
        .Method("DisableAnimator", &EventRecorder::DisableAnimator)
        .Method("DestroyObject", &EventRecorder::DestroyObject);
}

std::vector<std::string> EventRecorder::names() const {
    std::vector<std::string> out;
    for (const Call& c : calls) {
        out.push_back(c.what);
    }
    return out;
}

long EventRecorder::FrameOf(const std::string& what) const {
    for (const Call& c : calls) {
        if (c.what == what) {
            return c.frame;
        }
    }
    return -1;
}

void EventRecorder::Record(std::string what) {
    if (mirror) {
        mirror->push_back(what);
    }
    calls.push_back({std::move(what), world().time().frameCount});
}
void EventRecorder::Hit() {
    Record("Hit");
}
void EventRecorder::Note(const std::string& text) {
    Record(text);
}
void EventRecorder::Count(int n) {
    Record("Count " + std::to_string(n));
}
void EventRecorder::DisableAnimator() {
    Record("DisableAnimator");
    GetComponent<Animator>()->enabled(false);
}

void EventRecorder::DestroyObject() {
    Record("DestroyObject");
    world().Destroy(&gameObject());
}

AnimatorFixture::AnimatorFixture()
    : go(world.CreateGameObject("animated")), recorder(go.AddComponent<EventRecorder>()) {
    RegisterAnimationTypes(TypeRegistry::Instance());
    TypeRegistry::Instance().Register<EventRecorder>("EventRecorder");
}

std::shared_ptr<AnimationClip> AnimatorFixture::Clip(std::string name, float length, bool loop,
                                                     std::vector<ClipEvent> events) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    EXPECT_TRUE(clip->AddCurve("", "localPosition.x", ClipCurve::Scalar({{0, 0}, {length, 10}})));
    for (ClipEvent& e : events) {
        clip->AddEvent(std::move(e));
    }
    return clip;
}

Animator& AnimatorFixture::Animate(std::shared_ptr<AnimatorController> controller) {
    Animator& animator = go.AddComponent<Animator>();
    animator.controller(std::move(controller));
    return animator;
}

}  // namespace engine::test
