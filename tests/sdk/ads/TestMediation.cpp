#include "tests/sdk/ads/TestMediation.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"

void TestMediation::After(double delay, std::function<void(MediationEvents&)> raise) {
    scheduled_.push_back({world().time().unscaledTime + delay, std::move(raise)});
}

void TestMediation::Update() {
    const double now = world().time().unscaledTime;
    // Due ones in the order they were scheduled; a raise may schedule more.
    std::vector<Scheduled> due;
    auto keep = std::stable_partition(scheduled_.begin(), scheduled_.end(),
                                      [now](const Scheduled& s) { return s.at > now + 1e-9; });
    due.assign(std::make_move_iterator(keep), std::make_move_iterator(scheduled_.end()));
    scheduled_.erase(keep, scheduled_.end());
    for (Scheduled& s : due) {
        s.raise(events_);
    }
}

void TestMediation::TrackIAPData(const std::string& transaction, const Orvanta::Decimal& price,
                                 const std::string& iso,
                                 const std::optional<std::vector<std::string>>& tags) {
    calls.push_back("TrackIAPData " + transaction + " " + price.ToString() + " " + iso);
    lastTags = tags.value_or(std::vector<std::string>{});
}

void TestMediation::SetAttributionData(const std::string& adId) {
    if (adId.empty()) {
        throw std::invalid_argument("no advertising id");
    }
    calls.push_back("SetAttributionData " + adId);
}

void TestMediation::SetConfig(const ISettings* conf) {
    calls.emplace_back("SetConfig");
    config = conf;
}

int TestMediation::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}
