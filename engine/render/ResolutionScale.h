#pragma once
// ResolutionScale: the share of the screen's pixels (per side) the 3D scene is drawn at, so that
// frames hold their budget on the device. It starts at a cap on the pixels per point (a phone's
// 3x screen needs no 3x scene), steps down while frames run over the budget and back up, slowly,
// while they have time to spare. The interface is always drawn at the full resolution.
//
//   engine::ResolutionScale scale(devicePixelRatio);
//   renderer.sceneScale(scale.Add(secondsSinceLastFrame));

namespace engine {

class ResolutionScale {
public:
    struct Options {
        // A window of frames slower than this on average steps down: on a 60 Hz display some
        // of them missed the refresh.
        float budgetSeconds = 1.0f / 55.0f;
        float maxPixelRatio = 2.0f;  // scene pixels per point, at most
        float minScale = 0.3f;
        int window = 20;             // frames averaged for one step
        float hitchSeconds = 0.25f;  // longer frames (a pause, a load) say nothing
    };

    explicit ResolutionScale(float devicePixelRatio);
    ResolutionScale(float devicePixelRatio, Options options);

    // One frame's time since the last; the scale for the next frame.
    float Add(float frameSeconds);
    float scale() const { return scale_; }
    float cap() const { return cap_; }

private:
    Options options_;
    float cap_;
    float scale_;
    int frames_ = 0;
    float sum_ = 0.0f;
    int spareWindows_ = 0;   // windows in a row under the budget
    int windowsToRise_ = 3;  // grows each time a step up had to be taken back
    bool lastStepUp_ = false;
};

}  // namespace engine
