#pragma once
// Registers AudioSource and the AudioClip loader (".wav", ".ogg" under the assets root).
// Call once at start-up, before loading data.

namespace engine {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace engine
