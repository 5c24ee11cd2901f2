// libFuzzer target over scene and template files: the JSON reader, reflection with the game's
// real type registry, and instantiation (every Awake and Start) into a fresh world. A file
// must load or report its problems; one without problems must instantiate (the program starts
// only on data without problems, so that is the file it instantiates). Nested templates named
// by the input load from the real assets folder.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/run/GameScenes.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/system/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool installed = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        engine::World world;
        GameScenes::Install(world, FF_ASSETS_DIR);
        return true;
    }();
    (void)installed;
    auto file = engine::Template::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                        "Fuzz.json");
    if (!file || !file->problems().empty()) {
        return 0;
    }
    engine::World world;
    (void)engine::InstantiateAll(world, *file);
    return 0;
}
