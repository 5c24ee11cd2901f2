#pragma once
// TweenHandle: a non-owning handle to a tween. It reads empty (IsActive() false, every call a
// no-op) once the tween has completed, been killed or ended with its target, so a handle kept
// in a field never dangles. Option setters return the handle, for chaining:
//
//   Tween::Move(transform, {0, 2, 0}, 0.5f).SetEase(Ease::InOutSine).OnComplete([this] { Land();
//   });

#include <functional>

#include "engine/core/Object.h"
#include "engine/motion/TweenCore.h"

namespace engine {

template <class Self>
class BasicTweenHandle {
public:
    BasicTweenHandle() = default;
    explicit BasicTweenHandle(ObjectId id) : id_(id) {}

    ObjectId id() const { return id_; }
    bool IsActive() const { return core() != nullptr; }
    // Active and not paused (also while waiting out its start delay).
    bool IsPlaying() const {
        const TweenCore* c = core();
        return c && !c->paused();
    }
    explicit operator bool() const { return IsActive(); }
    void reset() { id_ = {}; }

    // Ends the tween; with complete, it first jumps to its end value and fires OnComplete.
    // Without, the value stays where it is and nothing fires. No-op on a tween in a sequence.
    void Kill(bool complete = false) const {
        if (TweenCore* c = core()) {
            c->Kill(complete);
        }
    }
    void Pause() const {
        Do([](TweenCore& c) { c.Pause(); });
    }
    void Play() const {
        Do([](TweenCore& c) { c.Play(); });
    }
    float Duration() const { return core() ? core()->duration() : 0.0f; }

    Self SetEase(Ease ease) const {
        return Do([ease](TweenCore& c) { c.SetEase(ease); });
    }
    Self SetDelay(float seconds) const {
        return Do([seconds](TweenCore& c) { c.SetDelay(seconds); });
    }
    // loops: the number of passes (-1 endless). Yoyo passes alternate forwards and backwards.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        return Do([loops, type](TweenCore& c) { c.SetLoops(loops, type); });
    }
    Self SetRelative(bool relative = true) const {
        return Do([relative](TweenCore& c) { c.SetRelative(relative); });
    }
    Self SetUnscaledTime(bool unscaled = true) const {
        return Do([unscaled](TweenCore& c) { c.SetUnscaledTime(unscaled); });
    }
    // The object the tween belongs to: it ends quietly when that object is destroyed, and
    // Tweens::Kill(object) ends it.
    Self SetTarget(const Object& target) const {
        const ObjectId t = target.id();
        return Do([t](TweenCore& c) { c.SetTarget(t); });
    }
    Self OnStart(std::function<void()> fn) const {
        return Do([&fn](TweenCore& c) { c.OnStart(std::move(fn)); });
    }
    Self OnUpdate(std::function<void()> fn) const {
        return Do([&fn](TweenCore& c) { c.OnUpdate(std::move(fn)); });
    }
    Self OnComplete(std::function<void()> fn) const {
        return Do([&fn](TweenCore& c) { c.OnComplete(std::move(fn)); });
    }

    friend bool operator==(const BasicTweenHandle& a, const BasicTweenHandle& b) {
        return a.id_ == b.id_;
    }

protected:
    TweenCore* core() const {
        auto* c = dynamic_cast<TweenCore*>(Object::Find(id_));
        return c && c->active() ? c : nullptr;
    }
    template <class F>
    Self Do(F&& f) const {
        if (TweenCore* c = core()) {
            f(*c);
        }
        return static_cast<const Self&>(*this);
    }

private:
    ObjectId id_;
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
public:
    using BasicTweenHandle::BasicTweenHandle;
};

}  // namespace engine
