#pragma once
// Tweens: the world system that owns and advances every tween (world.System<Tweens>()).
//
// Tweens advance at step 7 of the frame, in creation order, by the scaled frame time (or the
// unscaled one for tweens set so). A tween made before that step in the frame (in Update, a
// coroutine, a button callback) advances in the same frame; one made by a tween callback waits
// for the next frame. Callbacks may create and kill tweens freely: killed tweens are only
// marked during the walk and freed after it, and their handles read empty at once.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/motion/TweenCore.h"
#include "engine/motion/TweenHandle.h"

namespace engine {

class Object;

class Tweens : public WorldSystem {
public:
    explicit Tweens(World& world);
    ~Tweens() override;

    // Takes ownership of a new tween and returns its handle.
    TweenHandle Add(std::unique_ptr<TweenCore> tween);

    // Kills the running top-level tweens and sequences whose target is `target` (tweens inside a
    // sequence go with their sequence). Returns how many were killed.
    int Kill(ObjectId target, bool complete = false);
    int Kill(const Object& target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(ObjectId target) const;
    bool IsTweening(const Object& target) const;
    std::size_t activeCount() const;

    void AdvanceTweens() override;

    // Moves a tween that has not started into a sequence; null when it cannot be nested
    // (started, already nested, or not owned here).
    std::unique_ptr<TweenCore> Detach(TweenCore& tween);

private:
    void Sweep();

    std::vector<std::unique_ptr<TweenCore>> tweens_;  // creation order; null where detached
    std::vector<std::unique_ptr<TweenCore>> spare_;   // room for a sweep, kept between
};

}  // namespace engine
