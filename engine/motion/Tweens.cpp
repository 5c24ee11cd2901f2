#include "engine/motion/Tweens.h"

#include <algorithm>

#include "engine/core/SweepOut.h"
#include "engine/core/World.h"
#include "engine/motion/RotationTween.h"
#include "engine/motion/TweenSequence.h"
#include "engine/motion/TweenStorage.h"
#include "engine/motion/ValueTween.h"

namespace engine {

namespace {

// Tweens a scene may run at once before its storage grows: what grows is taken at load, not
// when the player first sets things moving.
constexpr std::size_t kReserved = 32;

void ReserveStorage() {
    TweenStorage::Reserve(sizeof(TweenCore), kReserved);
    TweenStorage::Reserve(sizeof(ValueTween<float>), kReserved);
    TweenStorage::Reserve(sizeof(ValueTween<int>), kReserved);
    TweenStorage::Reserve(sizeof(ValueTween<glm::vec2>), kReserved);
    TweenStorage::Reserve(sizeof(ValueTween<glm::vec3>), kReserved);
    TweenStorage::Reserve(sizeof(ValueTween<glm::vec4>), kReserved);
    TweenStorage::Reserve(sizeof(RotationTween), kReserved);
    TweenSequence::ReserveStorage(kReserved);
}

}  // namespace

Tweens::Tweens(World& world) : WorldSystem(world) {
    tweens_.reserve(kReserved);
    spare_.reserve(kReserved);
    ReserveStorage();
}

Tweens::~Tweens() {
    // No callbacks while the world comes down; a tween's captures may still touch the list.
    std::vector<std::unique_ptr<TweenCore>> dying;
    dying.swap(tweens_);
    for (auto& t : dying) {
        if (t) {
            t->Abandon();
        }
    }
}

TweenHandle Tweens::Add(std::unique_ptr<TweenCore> tween) {
    tween->owner_ = this;
    const TweenHandle handle(tween->id());
    tweens_.push_back(std::move(tween));
    return handle;
}

std::unique_ptr<TweenCore> Tweens::Detach(TweenCore& tween) {
    if (tween.owner_ != this || tween.nested_ || tween.started_ || tween.done_) {
        return nullptr;
    }
    // Usually the newest tween, so search from the back.
    for (std::size_t i = tweens_.size(); i-- > 0;) {
        if (tweens_[i].get() == &tween) {
            return std::move(tweens_[i]);
        }
    }
    return nullptr;
}

void Tweens::AdvanceTweens() {
    const TimeState& time = world_.time();
    // Tweens added by callbacks during the walk sit beyond `count` and wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* t = tweens_[i].get();
        if (!t || t->done_ || t->paused_) {
            continue;
        }
        if (t->TargetLost()) {
            t->Abandon();
            continue;
        }
        t->elapsed_ += t->unscaled_ ? time.unscaledDeltaTime : time.deltaTime;
        if (t->Goto(t->elapsed_)) {
            t->Finish();
        }
    }
    Sweep();
}

void Tweens::Sweep() {
    // Freed outside the list: a dying tween's captures must not find the list half-erased.
    SweepOut(tweens_, spare_, [](const auto& t) { return t && !t->done_; });
}

int Tweens::Kill(ObjectId target, bool complete) {
    if (!target) {
        return 0;
    }
    int killed = 0;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* t = tweens_[i].get();
        if (t && !t->done_ && t->target_ == target) {
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int Tweens::Kill(const Object& target, bool complete) {
    return Kill(target.id(), complete);
}

int Tweens::KillAll(bool complete) {
    int killed = 0;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (TweenCore* t = tweens_[i].get(); t && !t->done_) {
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

bool Tweens::IsTweening(ObjectId target) const {
    return target && std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
               return t && !t->done_ && t->target_ == target;
           });
}

bool Tweens::IsTweening(const Object& target) const {
    return IsTweening(target.id());
}

std::size_t Tweens::activeCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                                  [](const auto& t) { return t && !t->done_; }));
}

}  // namespace engine
