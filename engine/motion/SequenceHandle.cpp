#include "engine/motion/SequenceHandle.h"

#include "engine/motion/TweenSequence.h"
#include "engine/motion/Tweens.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

TweenSequence* AsSequence(TweenCore* core) {
    return dynamic_cast<TweenSequence*>(core);
}

}  // namespace

SequenceHandle SequenceHandle::Add(Where where, float time, const TweenHandle& tween) const {
    TweenSequence* seq = AsSequence(core());
    auto* child = dynamic_cast<TweenCore*>(Object::Find(tween.id()));
    if (!seq || !child || child == seq || seq->started()) {
        if (seq) {
            Log::Error("tween sequence: only an unstarted sequence takes a live tween");
        }
        return *this;
    }
    std::unique_ptr<TweenCore> owned = seq->owner() ? seq->owner()->Detach(*child) : nullptr;
    if (!owned) {
        Log::Error(
            "tween sequence: a tween that has started or sits in a sequence cannot be added");
        return *this;
    }
    switch (where) {
        case Where::Append:
            seq->Append(std::move(owned));
            break;
        case Where::Join:
            seq->Join(std::move(owned));
            break;
        case Where::Insert:
            seq->Insert(time, std::move(owned));
            break;
    }
    return *this;
}

SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
    return Add(Where::Append, 0.0f, tween);
}
SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
    return Add(Where::Join, 0.0f, tween);
}
SequenceHandle SequenceHandle::Insert(float time, const TweenHandle& tween) const {
    return Add(Where::Insert, time, tween);
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (TweenSequence* seq = AsSequence(core())) {
        seq->AppendInterval(seconds);
    }
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> fn) const {
    if (TweenSequence* seq = AsSequence(core())) {
        seq->AppendCallback(std::move(fn));
    }
    return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float time, std::function<void()> fn) const {
    if (TweenSequence* seq = AsSequence(core())) {
        seq->InsertCallback(time, std::move(fn));
    }
    return *this;
}

}  // namespace engine
