#include "app/FramePresenter.h"

std::unique_ptr<FramePresenter> CreateHeadlessPresenter(const RunOptions& /*options*/) {
    return nullptr;  // engine/render makes one here once it exists
}
