#include "core/ProjectConstants.h"

namespace ProjectConstants {

std::string SceneNames::GetSceneName(Scenes scene) {
    const int index = static_cast<int>(scene);
    if (index >= 1 && index < static_cast<int>(ScenesNameArray.size())) {
        return ScenesNameArray[static_cast<std::size_t>(index)];
    }
    return INVALID_SCENE;
}

}  // namespace ProjectConstants
