#pragma once
// Animation: the legacy player of single clips, without states or parameters. Each frame
// (step 8) the playing clip advances by deltaTime and its events go to the components of this
// object; a non-looping clip stops at its end (keeping its last pose).
//
//   auto& anim = go.AddComponent<engine::Animation>();
//   anim.clip = engine::Resources::Load<engine::AnimationClip>("Clips/CageDrop");
//   anim.Play();                 // the default clip from its start, on the next step
//   anim.Play("Wave");           // a clip of `clips` (or the default clip) by name
//   anim.Stop();                 // stops and rewinds; the pose stays as it is
//
// With playAutomatically (the default) the default clip starts before the first Update.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/motion/AnimatedComponent.h"
#include "engine/motion/AnimationClipPlayback.h"

namespace engine {

template <class T>
class TypeBuilder;

class Animation : public AnimatedComponent {
public:
    static void Reflect(TypeBuilder<Animation>& type);

    std::shared_ptr<const AnimationClip> clip;  // the default clip
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    bool playAutomatically = true;

    // False when there is no such clip.
    bool Play();
    bool Play(std::string_view clipName);
    void Stop();
    bool isPlaying() const { return playing_; }
    bool IsPlaying(std::string_view clipName) const;

    // Binds every clip, so that playing one allocates nothing.
    void Awake() override;
    void Start() override;

protected:
    void AdvanceAnimation(float dt) override;

private:
    bool Begin(std::shared_ptr<const AnimationClip> next);

    std::shared_ptr<const AnimationClip> current_;
    bool restart_ = false;  // current_ starts over at the next step
    bool playing_ = false;
    AnimationClipPlayback playback_;
};

}  // namespace engine
