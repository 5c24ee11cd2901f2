#pragma once
// Plays a game scene effect by its clip path from data that cannot reach the AudioManager: a
// clip event ("function": "PlayCue", "arg": "Sounds/IceCreak") on an animated object of a
// template, or a mini-game's sound watcher. The effect goes through the AudioManager, so its
// switch and trace hold for it too.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AudioManager;

namespace engine {
template <class T>
class TypeBuilder;
}

class SoundCue : public engine::Component {
public:
    static constexpr const char* kTypeName = "SoundCue";
    static void Reflect(engine::TypeBuilder<SoundCue>& type);

    void PlayCue(const std::string& clipName);

    // The scene's AudioManager seen from any component (nullptr outside a game scene).
    static AudioManager* Manager(const engine::Component& from);
    static void Play(const engine::Component& from, const std::string& clipName);

private:
    engine::Ref<AudioManager> _manager;
};
