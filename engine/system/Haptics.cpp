#include "engine/system/Haptics.h"

#include "engine/system/RecordingHaptics.h"

namespace engine {
namespace {

Haptics* installedHaptics = nullptr;

}  // namespace

std::string_view HapticStyleName(HapticStyle style) {
    switch (style) {
        case HapticStyle::Light:
            return "Light";
        case HapticStyle::Medium:
            return "Medium";
        case HapticStyle::Heavy:
            return "Heavy";
    }
    return "Unknown";
}

Haptics& Haptics::Current() {
    static RecordingHaptics fallback;
    return installedHaptics ? *installedHaptics : fallback;
}

void Haptics::SetCurrent(Haptics* haptics) {
    installedHaptics = haptics;
}

}  // namespace engine
