/*
 * Collects one pair of update and render times per frame and prints their median and 95th
 * percentile. Add fills both lists together, so the same index means the same frame, and Report
 * relies on that to form whole-frame times.
 */
#include "app/run/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void FrameStats::Add(double updateSeconds, double renderSeconds) {
    update_.push_back(updateSeconds);
    render_.push_back(renderSeconds);
}

// Takes the samples by value because nth_element reorders them. With 10 samples, q 0.95 gives rank
// ceil(9.5) = 10, so index 9; q 0 is raised to rank 1.
double FrameStats::Quantile(std::vector<double> samples, double q) {
    if (samples.empty()) {
        return 0.0;
    }
    const auto rank =
        static_cast<std::size_t>(std::max(1.0, std::ceil(q * static_cast<double>(samples.size()))));
    const auto nth = samples.begin() + static_cast<std::ptrdiff_t>(rank - 1);
    std::nth_element(samples.begin(), nth, samples.end());
    return *nth;
}

void FrameStats::Report(std::ostream& out, bool hasRenderer) const {
    std::vector<double> total(update_.size());
    for (std::size_t i = 0; i < total.size(); ++i) {
        total[i] = update_[i] + render_[i];
    }
    const auto line = [&](const char* name, const std::vector<double>& samples) {
        char text[128];
        std::snprintf(text, sizeof text, "%-7s median %.3f ms, p95 %.3f ms\n", name,
                      Quantile(samples, 0.5) * 1000.0, Quantile(samples, 0.95) * 1000.0);
        out << text;
    };
    out << "frames: " << frames() << '\n';
    line("update:", update_);
    if (hasRenderer) {
        line("render:", render_);
    } else {
        out << "render: none (no renderer started)\n";
    }
    line("frame:", total);
}
