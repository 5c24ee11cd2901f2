#pragma once
// SequenceHandle: a TweenHandle to a sequence (Tween::Sequence()), with the calls that fill it.
// A sequence is filled before it starts playing, in the frame it was made:
//
//   Tween::Sequence()
//       .Append(Tween::Move(tool, p + 0.1f * f, 0.1f))
//       .Append(Tween::Move(tool, p - 0.1f * f, 0.1f))
//       .SetLoops(-1);
//
// A tween given to a sequence must not have started; it then belongs to the sequence, plays on
// the sequence's clock and ends with it (its own handle keeps working for reading).

#include "engine/motion/TweenHandle.h"

namespace engine {

class SequenceHandle : public BasicTweenHandle<SequenceHandle> {
public:
    using BasicTweenHandle::BasicTweenHandle;
    operator TweenHandle() const { return TweenHandle(id()); }

    SequenceHandle Append(const TweenHandle& tween) const;
    // Starts together with the last appended tween.
    SequenceHandle Join(const TweenHandle& tween) const;
    SequenceHandle Insert(float time, const TweenHandle& tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle AppendCallback(std::function<void()> fn) const;
    SequenceHandle InsertCallback(float time, std::function<void()> fn) const;

private:
    enum class Where { Append, Join, Insert };
    SequenceHandle Add(Where where, float time, const TweenHandle& tween) const;
};

}  // namespace engine
