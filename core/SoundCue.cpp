#include "core/SoundCue.h"

#include "core/AudioManager.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"

void SoundCue::Reflect(engine::TypeBuilder<SoundCue>& type) {
    type.Method("PlayCue", &SoundCue::PlayCue);
}

void SoundCue::PlayCue(const std::string& clipName) {
    if (!_manager) {
        _manager = engine::Ref<AudioManager>(Manager(*this));
    }
    if (AudioManager* manager = _manager.get()) {
        manager->PlaySoundClip(clipName);
    }
}

AudioManager* SoundCue::Manager(const engine::Component& from) {
    return from.world().FindObjectOfType<AudioManager>();
}

void SoundCue::Play(const engine::Component& from, const std::string& clipName) {
    if (AudioManager* manager = Manager(from)) {
        manager->PlaySoundClip(clipName);
    }
}
