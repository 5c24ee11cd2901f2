#pragma once
// TweenCore: the timeline every tween and sequence shares. Game code does not use it directly:
// it holds a TweenHandle (TweenHandle.h) made by the factories of Tween.h.
//
// Time t runs from the moment the tween is created: nothing happens during the start delay; at
// the end of the delay the tween starts (its start values are read then, and OnStart fires),
// then it plays `loops` passes of `duration` seconds, each forwards (Restart) or alternately
// forwards and backwards (Yoyo). OnUpdate fires after every change of the value; OnComplete
// fires once, at the end of the last pass. A tween whose target is destroyed ends without
// calling anything.

#include <cstddef>
#include <functional>

#include "engine/core/Object.h"
#include "engine/motion/Ease.h"

namespace engine {

class Tweens;

enum class LoopType { Restart, Yoyo };

class TweenCore : public Object {
public:
    using Callback = std::function<void()>;

    explicit TweenCore(float duration);
    ~TweenCore() override;

    // Every tween lives in TweenStorage (the size given back is the tween's own type's).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // Options. Timing options are ignored once the tween has started or sits in a sequence.
    void SetEase(Ease ease) { ease_ = ease; }
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);  // loops: 1 or more, or -1 for endless
    void SetRelative(bool relative);          // the end value is an offset from the start value
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    void SetTarget(ObjectId target) { target_ = target; }
    void OnStart(Callback fn) { onStart_ = std::move(fn); }
    void OnUpdate(Callback fn) { onUpdate_ = std::move(fn); }
    void OnComplete(Callback fn) { onComplete_ = std::move(fn); }

    ObjectId target() const { return target_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    double elapsed() const { return elapsed_; }
    bool active() const { return !done_; }
    bool paused() const { return paused_; }
    bool started() const { return started_; }
    bool nested() const { return nested_; }
    bool unscaled() const { return unscaled_; }
    Tweens* owner() const { return owner_; }

    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    // Ends the tween. With complete, it first jumps to its end value and fires OnComplete.
    // Tweens inside a sequence end only with their sequence.
    void Kill(bool complete);

    // Start delay plus every pass; infinite when the loops are endless.
    double span() const;

    // True when the target was set and is gone (or being destroyed).
    virtual bool TargetLost() const;
    virtual bool HasTarget() const { return static_cast<bool>(target_); }

protected:
    // Reads the start values (at the end of the start delay).
    virtual void Startup() {}
    // Shows pass `loop` at `within` seconds into it. The default eases and calls Apply.
    virtual void Render(long loop, double within);
    // Shows the eased fraction (0 start value, 1 end value; Back and Elastic overshoot).
    virtual void Apply(float /*eased*/) {}
    // The eased fraction of pass `loop` at `within` seconds, played backwards on odd Yoyo passes.
    float EasedFraction(long loop, double within) const;

    bool relative() const { return relative_; }
    bool locked() const { return started_ || nested_; }
    LoopType loopType() const { return loopType_; }
    void SetDuration(float duration) { duration_ = duration; }
    static void Fire(const Callback& fn);

private:
    friend class Tweens;
    friend class TweenSequence;

    // Moves to time t (seconds since creation, delay included); true when t reached the end of
    // the last pass for the first time. May call OnStart and OnUpdate, which may kill the tween.
    bool Goto(double t);
    bool GotoEnd();
    bool EnsureStarted();
    bool Show(long loop, double within, bool end);
    void Finish();  // done, then OnComplete
    void Abandon() { done_ = true; }

    float duration_;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool relative_ = false;
    bool unscaled_ = false;
    ObjectId target_;
    Callback onStart_;
    Callback onUpdate_;
    Callback onComplete_;

    double elapsed_ = 0.0;  // clock of a top-level tween
    bool started_ = false;
    bool atEnd_ = false;
    bool paused_ = false;
    bool done_ = false;
    bool completing_ = false;
    bool nested_ = false;
    Tweens* owner_ = nullptr;
};

}  // namespace engine
