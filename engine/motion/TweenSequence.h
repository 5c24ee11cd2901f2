#pragma once
// TweenSequence: tweens and callbacks laid out on one timeline that plays as a single tween,
// with its own ease (linear unless set), delay and loops. Items are placed by Append (after
// everything so far), Join (with the last appended item) and Insert (at a time); intervals
// push later appends back. A sequence is filled before it starts; later additions are refused.
//
// Playing forwards, items are shown in timeline order and a callback fires when its time is
// reached; playing backwards (Yoyo), in reverse order. A Restart loop rewinds every item to
// its start value, last item first, and then plays again from the beginning. A nested tween's
// start values are read when the sequence first reaches it and kept for every later loop.

#include <memory>
#include <vector>

#include "engine/motion/TweenCore.h"
#include "engine/motion/TweenStorage.h"

namespace engine {

class TweenSequence final : public TweenCore {
public:
    TweenSequence();
    ~TweenSequence() override;

    // Each returns false (and changes nothing) once the sequence has started.
    bool Append(std::unique_ptr<TweenCore> tween);
    bool Join(std::unique_ptr<TweenCore> tween);
    bool Insert(double time, std::unique_ptr<TweenCore> tween);
    bool AppendInterval(float seconds);
    bool AppendCallback(Callback fn);
    bool InsertCallback(double time, Callback fn);

    // Room in TweenStorage for `count` sequences' timelines of up to eight items.
    static void ReserveStorage(std::size_t count);

    // With no target of its own, a sequence ends quietly once every target of its tweens is gone.
    bool TargetLost() const override;
    bool HasTarget() const override;

protected:
    void Render(long loop, double within) override;

private:
    struct Item {
        double start = 0.0;
        std::unique_ptr<TweenCore> tween;  // or a callback
        Callback call;
        double shown = -1.0;  // local time the tween was last shown at
        bool fired = false;
    };

    void Place(Item item);
    void Seek(double t);
    void SeekForward(double t);
    void SeekBackward(double t);

    std::vector<Item, TweenAllocator<Item>> items_;  // by start time; equal starts in order added
    double lastAppendStart_ = 0.0;
    double last_ = 0.0;
    long lastLoop_ = 0;
};

}  // namespace engine
