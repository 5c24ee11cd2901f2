#pragma once
// AnimationClipPlayback: one clip playing on one object: its curves bound to the object's
// descendants, a playhead, and the events crossed as the playhead moves. Animator and Animation
// both play clips through it.
//
// The playhead counts seconds since the start of the first pass (it is not wrapped), so the
// normalised time of a looping clip counts its passes. An Advance fires every event in
// (previous, new], in playing order, across as many loop passes as the step spans; right after
// Start or Seek the window also includes the time it starts from, so an event at 0 fires on the
// first step. A non-looping clip stops at its end and fires an event at its end once.
//
// The bindings of every clip started are kept: starting a clip again (an animator going back to
// a state) reuses them while the objects and components they bound are still the ones the
// clip's paths lead to, so switching states costs no allocation.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/AnimationProperties.h"

namespace engine {

class GameObject;

class AnimationClipPlayback {
public:
    // Called for each event crossed; returning false stops the playhead at that event (the
    // player was disabled by it), after the other events at the same instant.
    using EventSink = std::function<bool(const ClipEvent&)>;

    // Binds the curves to the objects under root (missing objects are logged and skipped).
    // Without a clip the playback only keeps time (an empty state, 1 s long).
    void Start(GameObject& root, std::shared_ptr<const AnimationClip> clip, bool loop,
               double elapsed = 0.0);
    // Binds a clip ahead of its Start, so that starting it later allocates nothing (a clip that
    // does not bind fully is bound again, and reported, at its Start).
    void Prepare(GameObject& root, const std::shared_ptr<const AnimationClip>& clip);
    void Clear();
    void Seek(double elapsed);
    // Moves the playhead by delta seconds (negative plays backwards), fires the events crossed,
    // then applies the pose.
    void Advance(double delta, const EventSink& fire);
    // Writes the pose at the playhead.
    void Apply() const;

    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    bool loop() const { return loop_; }
    double elapsed() const { return elapsed_; }
    double length() const;
    // A clip of no length is always at its end.
    double normalizedTime() const { return length() > 0.0 ? elapsed_ / length() : 1.0; }
    double clipTime() const;  // where the pose is sampled
    bool atEnd() const { return !loop_ && elapsed_ >= length(); }

private:
    struct Channel {
        const ClipCurve* curve;
        int channel;  // -1: the whole value
    };
    struct Group {
        std::string_view path;  // into the clip, which the binding keeps
        std::string_view property;
        int index;
        int arity;
        AnimatedAccess access;
        ObjectId target;  // what path led to, with how many components, when bound
        std::size_t components = 0;
        bool whole = false;  // some curve writes every component, so nothing needs reading
        std::vector<Channel> channels;
    };
    // One clip's curves bound under one root.
    struct Binding {
        std::shared_ptr<const AnimationClip> clip;
        ObjectId root;
        bool complete = false;  // every curve found its property: nothing was logged
        std::vector<Group> groups;
    };

    void Bind(GameObject& root);
    // Quiet: nothing is logged (the binding is then found incomplete at Start and made again).
    static void BindAnew(GameObject& root, Binding& binding, bool quiet);
    static bool StillBound(const Binding& binding, GameObject& root);
    const std::vector<Group>* groups() const;

    void FireEvents(double from, double to, const EventSink& fire);

    std::shared_ptr<const AnimationClip> clip_;
    bool loop_ = false;
    double elapsed_ = 0.0;
    bool startInclusive_ = true;
    std::vector<Binding> bindings_;
    std::size_t bound_ = 0;  // the binding of clip_, when below bindings_.size()
};

}  // namespace engine
