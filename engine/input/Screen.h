#pragma once
// The screen of the current world in pixels (1080 × 1920 headless unless the program says
// otherwise). Kept by the world's Input, so each world starts with the default.

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    // Sets the size of the current world's screen (adds its Input when there is none yet).
    static void SetSize(int width, int height);

    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
};

}  // namespace engine
