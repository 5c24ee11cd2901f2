#pragma once
// AudioSource: plays clips on its object through AudioBackend::Current().
//
//   source.clip = engine::Resources::Load<engine::AudioClip>("Sounds/Music");
//   source.loop = true;
//   source.Play();                       // the main clip, from its start
//   source.PlayOneShot(hitClip, 0.5f);   // overlapping one-shots at volume × 0.5
//   source.mute(true);                   // silences the main clip and the one-shots
//
// Stop and Pause act on the main clip and the one-shots alike. isPlaying() is true while any of
// them plays (or is paused). A main clip whose file has not arrived yet (LateFiles) starts when
// it arrives, unless the source was stopped meanwhile; until then it counts as playing (a
// one-shot of such a clip is dropped). With playOnAwake, enabling the component (or activating
// its object) plays the clip; disabling stops everything; so does destroying it. A disabled or
// inactive source ignores Play and PlayOneShot.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

template <class T>
class TypeBuilder;

class AudioSource : public Component {
public:
    static void Reflect(TypeBuilder<AudioSource>& type);

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playOnAwake = true;

    float volume() const { return volume_; }
    void volume(float value);  // clamped to 0..1
    bool mute() const { return mute_; }
    void mute(bool value);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);
    bool isPlaying() const;
    // Asked to play a main clip whose file has not arrived yet.
    bool waitingForFile() const { return waiting_; }

    // The main clip has started sounding (at Play, or when its late file arrived).
    Event<const AudioClip&> OnClipStarted;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        VoiceHandle voice;
        float scale;
    };
    float Effective(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void PushVolumes();
    void Prune();
    void StartMain();
    void Wait(bool on);
    void LateFileArrived(const std::string& file);

    float volume_ = 1.0f;
    bool mute_ = false;
    VoiceHandle main_ = 0;
    bool waiting_ = false;        // for the main clip's file
    bool waitingPaused_ = false;  // paused while waiting: starts paused
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
