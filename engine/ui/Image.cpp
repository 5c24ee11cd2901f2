#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::fillAmount(float value) {
    fillAmount_ = std::clamp(value, 0.0f, 1.0f);
}

}  // namespace engine
