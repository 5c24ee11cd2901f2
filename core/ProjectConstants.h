#pragma once
// Scene identifiers and names, and the build's SDK switches.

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

// The build's SDK switches, as text. Informational: the analytics manager starts its back-ends
// whatever they say.
namespace AppConstants {
inline constexpr const char* OndrixEnabled = "True";
inline constexpr const char* AdjustEnabled = "True";
inline constexpr const char* FirebaseEnabled = "True";
inline constexpr const char* FacebookEnabled = "False";
inline constexpr const char* VerboseDebugLogEnabled = "True";
inline constexpr const char* name = "OrvantaSettings";
inline constexpr const char* hideFlags = "None";
}  // namespace AppConstants

}  // namespace ProjectConstants
