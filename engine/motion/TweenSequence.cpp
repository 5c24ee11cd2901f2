#include "engine/motion/TweenSequence.h"

#include <algorithm>

namespace engine {

TweenSequence::TweenSequence() : TweenCore(0.0f) {
    SetEase(Ease::Linear);
}

TweenSequence::~TweenSequence() = default;

void TweenSequence::ReserveStorage(std::size_t count) {
    TweenStorage::Reserve(sizeof(TweenSequence), count);
    for (std::size_t items = 1; items <= 8; items *= 2) {  // as the timeline grows
        TweenStorage::Reserve(items * sizeof(Item), count);
    }
}

void TweenSequence::Place(Item item) {
    const double end = item.start + (item.tween ? item.tween->span() : 0.0);
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double s, const Item& i) { return s < i.start; });
    items_.insert(at, std::move(item));
    if (end > duration()) {
        SetDuration(static_cast<float>(end));
    }
}

bool TweenSequence::Insert(double time, std::unique_ptr<TweenCore> tween) {
    if (started() || !tween) {
        return false;
    }
    if (tween->loops_ < 0) {
        tween->loops_ = 1;  // an endless tween would never let the sequence end
    }
    tween->nested_ = true;
    Item item;
    item.start = std::max(time, 0.0);
    item.tween = std::move(tween);
    Place(std::move(item));
    return true;
}

bool TweenSequence::Append(std::unique_ptr<TweenCore> tween) {
    const double at = duration();
    if (!Insert(at, std::move(tween))) {
        return false;
    }
    lastAppendStart_ = at;
    return true;
}

bool TweenSequence::Join(std::unique_ptr<TweenCore> tween) {
    return Insert(lastAppendStart_, std::move(tween));
}

bool TweenSequence::AppendInterval(float seconds) {
    if (started()) {
        return false;
    }
    lastAppendStart_ = duration();
    SetDuration(duration() + std::max(seconds, 0.0f));
    return true;
}

bool TweenSequence::AppendCallback(Callback fn) {
    return InsertCallback(duration(), std::move(fn));
}

bool TweenSequence::InsertCallback(double time, Callback fn) {
    if (started()) {
        return false;
    }
    Item item;
    item.start = std::max(time, 0.0);
    item.call = std::move(fn);
    Place(std::move(item));
    return true;
}

bool TweenSequence::HasTarget() const {
    if (target()) {
        return true;
    }
    return std::any_of(items_.begin(), items_.end(),
                       [](const Item& i) { return i.tween && i.tween->HasTarget(); });
}

bool TweenSequence::TargetLost() const {
    if (target()) {
        return TweenCore::TargetLost();
    }
    bool any = false;
    for (const Item& i : items_) {
        if (i.tween && i.tween->HasTarget()) {
            if (!i.tween->TargetLost()) {
                return false;
            }
            any = true;
        }
    }
    return any;
}

void TweenSequence::Render(long loop, double within) {
    const double length = duration();
    const double t =
        length > 0.0 ? std::clamp(EasedFraction(loop, within) * length, 0.0, length) : 0.0;
    if (loop != lastLoop_) {
        // Finish the pass that ended this frame, then rewind for a Restart.
        const bool wasBackward = loopType() == LoopType::Yoyo && lastLoop_ % 2 == 1;
        Seek(wasBackward ? 0.0 : length);
        if (!active()) {
            return;
        }
        if (loopType() == LoopType::Restart) {
            Seek(0.0);
            for (Item& i : items_) {
                i.fired = false;
            }
        }
        lastLoop_ = loop;
    }
    Seek(t);
}

void TweenSequence::Seek(double t) {
    if (t >= last_) {
        SeekForward(t);
    } else {
        SeekBackward(t);
    }
    last_ = t;
}

void TweenSequence::SeekForward(double t) {
    // By index: a callback may not add items (the sequence has started), but may kill it.
    for (std::size_t n = 0; n < items_.size() && active(); ++n) {
        Item& i = items_[n];
        if (!i.tween) {
            if (!i.fired && t >= i.start) {
                i.fired = true;
                Fire(i.call);
            }
            continue;
        }
        if (t < i.start && !i.tween->started()) {
            continue;
        }
        const double local = std::clamp(t - i.start, 0.0, i.tween->span());
        if (local == i.shown || i.tween->TargetLost()) {
            continue;
        }
        i.shown = local;
        if (i.tween->Goto(local)) {
            Fire(i.tween->onComplete_);
        }
    }
}

void TweenSequence::SeekBackward(double t) {
    for (std::size_t n = items_.size(); n-- > 0 && active();) {
        Item& i = items_[n];
        if (!i.tween) {
            if (t <= i.start) {
                i.fired = false;
            }
            continue;
        }
        if (!i.tween->started()) {
            continue;
        }
        const double local = std::clamp(t - i.start, 0.0, i.tween->span());
        if (local == i.shown || i.tween->TargetLost()) {
            continue;
        }
        i.shown = local;
        i.tween->Goto(local);
    }
}

}  // namespace engine
