#include "engine/motion/Animation.h"

#include "engine/core/GameObject.h"
#include "engine/motion/AnimationEvents.h"
#include "engine/system/Log.h"

namespace engine {

void Animation::Awake() {
    AnimatedComponent::Awake();
    playback_.Prepare(gameObject(), clip);
    for (const auto& c : clips) {
        playback_.Prepare(gameObject(), c);
    }
}

bool Animation::Begin(std::shared_ptr<const AnimationClip> next) {
    if (!next) {
        return false;
    }
    current_ = std::move(next);
    restart_ = true;
    playing_ = true;
    return true;
}

bool Animation::Play() {
    if (clip) {
        return Begin(clip);
    }
    if (!clips.empty()) {
        return Begin(clips.front());
    }
    return false;
}

bool Animation::Play(std::string_view clipName) {
    if (clip && clip->name == clipName) {
        return Begin(clip);
    }
    for (const auto& c : clips) {
        if (c && c->name == clipName) {
            return Begin(c);
        }
    }
    Log::Warning("Animation on '" + gameObject().name() + "': no clip '" + std::string(clipName) +
                 "'");
    return false;
}

void Animation::Stop() {
    playing_ = false;
    restart_ = false;
    playback_.Seek(0.0);
}

bool Animation::IsPlaying(std::string_view clipName) const {
    return playing_ && current_ && current_->name == clipName;
}

void Animation::Start() {
    if (playAutomatically && !playing_) {
        Play();
    }
}

void Animation::AdvanceAnimation(float dt) {
    if (!playing_) {
        return;
    }
    if (restart_) {
        playback_.Start(gameObject(), current_, current_->loop);
        restart_ = false;
        playback_.Apply();
        return;
    }
    playback_.Advance(dt, [this](const ClipEvent& e) {
        SendAnimationEvent(gameObject(), e);
        return StillPlaying();
    });
    if (playback_.atEnd() && !restart_) {
        playing_ = false;
    }
}

}  // namespace engine
