#pragma once
// Scene identifiers and names.

#include <array>
#include <string>

namespace ProjectConstants {

enum class Scenes { Init = 0, Game = 1, END = 2 };

namespace SceneIDs {
inline constexpr int Init = 0;
inline constexpr int Game = 1;
}  // namespace SceneIDs

namespace SceneNames {
inline constexpr const char* INVALID_SCENE = "InvalidScene";
inline constexpr std::array<const char*, 2> ScenesNameArray = {"Init", "Game"};

// The name of a scene; "InvalidScene" outside 1 ≤ scene < the number of names, so Init has none.
std::string GetSceneName(Scenes scene);
}  // namespace SceneNames

}  // namespace ProjectConstants
