#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"

namespace engine {

void AudioSystem::EndOfFrame() {
    AudioBackend::Current().Update(world_.time().unscaledDeltaTime);
}

}  // namespace engine
