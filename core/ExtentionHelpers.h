#pragma once

#include <string>

#include "core/ProjectConstants.h"

namespace ExtentionHelpers {

inline std::string GetName(ProjectConstants::Scenes scene) {
    return ProjectConstants::SceneNames::GetSceneName(scene);
}

}  // namespace ExtentionHelpers
