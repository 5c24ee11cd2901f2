#pragma once
// --stats: frame times of a run, split into update (the world's frame) and render.

#include <ostream>
#include <vector>

class FrameStats {
public:
    void Add(double updateSeconds, double renderSeconds);

    long frames() const { return static_cast<long>(update_.size()); }
    // The q-quantile (0..1) by nearest rank, in seconds; 0 without frames.
    static double Quantile(std::vector<double> samples, double q);

    // Frame count, then median and 95th percentile of update, render and whole frame, in ms.
    void Report(std::ostream& out, bool hasRenderer) const;

private:
    std::vector<double> update_;
    std::vector<double> render_;
};
