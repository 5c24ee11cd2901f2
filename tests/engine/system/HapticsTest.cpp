#include <gtest/gtest.h>

#include "engine/system/Haptics.h"
#include "engine/system/RecordingHaptics.h"

namespace engine {
namespace {

TEST(Haptics, RecordingBackEndKeepsAndForwardsPulsesInOrder) {
    RecordingHaptics recorder;
    std::vector<std::string_view> forwarded;
    recorder.onPulse = [&](HapticStyle style) { forwarded.push_back(HapticStyleName(style)); };
    Haptics::SetCurrent(&recorder);
    Haptics::Current().Pulse(HapticStyle::Heavy);
    Haptics::Current().Pulse(HapticStyle::Light);
    Haptics::Current().Pulse(HapticStyle::Medium);
    Haptics::SetCurrent(nullptr);

    EXPECT_EQ(recorder.pulses(),
              (std::vector{HapticStyle::Heavy, HapticStyle::Light, HapticStyle::Medium}));
    EXPECT_EQ(forwarded, (std::vector<std::string_view>{"Heavy", "Light", "Medium"}));
    EXPECT_NE(&Haptics::Current(), &recorder);
    EXPECT_NE(dynamic_cast<RecordingHaptics*>(&Haptics::Current()), nullptr);
}

}  // namespace
}  // namespace engine
