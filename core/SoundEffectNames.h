#pragma once
// Sound effects by index into AudioManager::SoundClips.

enum class SoundEffectNames { Click = 0, TotalCount = 1 };
