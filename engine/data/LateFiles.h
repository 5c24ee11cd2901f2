#pragma once
// Asset files that come after the start: the browser build fetches what the first frame does
// not need (the music) once that frame is drawn. Until such a file arrives, Resources finds its
// path as if it were there (a binary asset's loader gets a file that does not exist yet), so the
// scenes naming it load and check without an error; an AudioSource asked to play it starts
// when it arrives. Nothing is expected unless a run says so: a file missing elsewhere is missing.
//
//   engine::LateFiles::Expect("Sounds/Music.ogg");      // before the scenes load
//   ... the file is written under the assets root ...
//   engine::LateFiles::Arrived("Sounds/Music.ogg");     // raises OnArrived
//
// Paths are relative to the assets root, with their extension. Main thread only.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class LateFiles {
public:
    static void Expect(std::string_view file);
    // Has `file` been expected and not arrived? An absolute path is taken under the assets root.
    static bool Pending(const std::filesystem::path& file);
    // Unknown paths are ignored: a file arrives once.
    static void Arrived(std::string_view file);
    static void Clear();

    static inline StaticEvent<const std::string&> OnArrived;
};

}  // namespace engine
