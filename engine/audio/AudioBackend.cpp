#include "engine/audio/AudioBackend.h"

#include "engine/audio/SilentAudio.h"

namespace engine {
namespace {

AudioBackend* installed = nullptr;

}  // namespace

AudioBackend& AudioBackend::Current() {
    static SilentAudio fallback;
    return installed ? *installed : fallback;
}

void AudioBackend::SetCurrent(AudioBackend* backend) {
    installed = backend;
}

}  // namespace engine
