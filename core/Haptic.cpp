#include "core/Haptic.h"

#include "engine/system/Haptics.h"
#include "engine/system/PreferenceStore.h"

namespace {
constexpr const char* kKey = "HapticEnabled";
}

bool Haptic::IsHapticEnabled() {
    return engine::PreferenceStore::Current().GetInt(kKey, 1) != 0;
}

void Haptic::IsHapticEnabled(bool value) {
    engine::PreferenceStore::Current().SetInt(kKey, value ? 1 : 0);
}

void Haptic::Pulse() {
    if (IsHapticEnabled()) {
        engine::Haptics::Current().Pulse(engine::HapticStyle::Medium);
    }
}
