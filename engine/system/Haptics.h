#pragma once
// Vibration feedback. The game pulses through Haptics::Current(); a platform installs its
// back-end with SetCurrent. Without one, pulses go to a process-wide recording back-end.

#include <string_view>

namespace engine {

enum class HapticStyle { Light, Medium, Heavy };

// "Light", "Medium", "Heavy" (trace lines use these names).
std::string_view HapticStyleName(HapticStyle style);

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Pulse(HapticStyle style) = 0;

    static Haptics& Current();
    static void SetCurrent(Haptics* haptics);  // not owned; nullptr restores the default
};

}  // namespace engine
