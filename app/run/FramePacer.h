#pragma once
// Paces a windowed run to the display's refresh rate when swapping buffers does not wait for
// it: a display that grants no vsync (a virtual display, some drivers) would otherwise run a
// static screen at thousands of frames a second and keep every core busy. Whether swaps wait
// is watched, not trusted: a driver may accept a swap interval and still not wait. Pure
// arithmetic on the times it is given, so tests drive it without a window.

class FramePacer {
public:
    static constexpr double kDefaultRate = 60.0;  // Hz, when the display does not say
    static constexpr int kProbeFrames = 30;
    // Frames that come this much faster than the refresh period mean the swap did not wait.
    static constexpr double kTooFast = 0.75;

    // refreshRate in Hz (0 or less: unknown); vsyncGranted: the driver accepted a swap interval.
    FramePacer(double refreshRate, bool vsyncGranted);

    // At the end of a frame, with the time now in seconds: how long to sleep before the next.
    double AfterFrame(double now);
    // After a pause: the next frame starts a new count, with no frames to catch up.
    void Restart();

    bool pacing() const { return pacing_; }
    double period() const { return period_; }

private:
    double period_;
    bool pacing_;
    bool hasDeadline_ = false;
    double deadline_ = 0.0;
    int probed_ = 0;
    double probeStart_ = 0.0;
};
