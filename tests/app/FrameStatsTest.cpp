#include "app/run/FrameStats.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(FrameStats, MedianAndNinetyFifthPercentileByNearestRank) {
    std::vector<double> samples;
    for (int i = 100; i >= 1; --i) {
        samples.push_back(i / 1000.0);
    }
    EXPECT_DOUBLE_EQ(FrameStats::Quantile(samples, 0.5), 0.050);
    EXPECT_DOUBLE_EQ(FrameStats::Quantile(samples, 0.95), 0.095);
    EXPECT_DOUBLE_EQ(FrameStats::Quantile({0.004}, 0.95), 0.004);
    EXPECT_DOUBLE_EQ(FrameStats::Quantile({}, 0.5), 0.0);

    FrameStats stats;
    stats.Add(0.001, 0.004);
    stats.Add(0.003, 0.004);
    std::ostringstream out;
    stats.Report(out, true);
    EXPECT_EQ(out.str(),
              "frames: 2\n"
              "update: median 1.000 ms, p95 3.000 ms\n"
              "render: median 4.000 ms, p95 4.000 ms\n"
              "frame:  median 5.000 ms, p95 7.000 ms\n");
}

}  // namespace
