#pragma once
// The game's one way to vibrate: a medium pulse, sent only while the stored haptic switch
// ("HapticEnabled", on by default) is on.

class Haptic {
public:
    static bool IsHapticEnabled();
    static void IsHapticEnabled(bool value);
    // A medium-impact pulse through engine::Haptics::Current(), when switched on.
    static void Pulse();
};
