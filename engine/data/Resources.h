#pragma once
// Resources: assets by path without extension, relative to the assets root
// ("Levels/Level1" → <root>/Levels/Level1.json), through loaders that libraries register for
// their asset types.
//
//   engine::Resources::SetRoot(FF_ASSETS_DIR);                      // or $FROSTFINGER_ASSETS
//   engine::Resources::RegisterLoader<Mesh>({".json"}, [](const engine::LoadSource& src) {
//       return ParseMesh(*src.json, src);                           // nullptr after src.Error(...)
//   });
//   engine::Resources::RegisterLoader<Sound>({".wav", ".ogg"}, [](const engine::LoadSource& src) {
//       return OpenSound(src.file);                                 // binary: the file path
//   });
//   std::shared_ptr<const Mesh> box = engine::Resources::Load<Mesh>("Meshes/Box");
//
// Loading the same path again gives the same object while anything holds it, and also after it
// was let go until UnloadUnused() releases it. A missing file is nullptr and no message; a broken
// one is nullptr with an error logged naming the file and the problem. A path that would leave
// the root (absolute, or with "..") is refused with an error. Main thread only.

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

struct LoadSource {
    std::string path;                      // as asked: "Meshes/Box"
    std::filesystem::path file;            // the file found
    std::string extension;                 // ".json"
    std::string label;                     // the file for messages: "Meshes/Box.json"
    const nlohmann::json* json = nullptr;  // the parsed document of a .json file, else nullptr

    // Logs "<label>: <problem>".
    void Error(std::string_view problem) const;
    // The whole file; empty when it cannot be read.
    std::string ReadBytes() const;
};

template <class A>
using Asset = std::shared_ptr<const A>;

class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // extensions: tried in order (".json" files arrive parsed, comments allowed). A second
    // registration for the same type replaces the first.
    template <class A, class F>
    static void RegisterLoader(std::vector<std::string> extensions, F loader) {
        RegisterErased(
            typeid(A), std::move(extensions),
            [fn = std::move(loader)](const LoadSource& src) -> std::shared_ptr<const void> {
                std::shared_ptr<const A> made = fn(src);
                return made;
            });
    }
    static bool HasLoader(std::type_index type);

    template <class A>
    static std::shared_ptr<const A> Load(std::string_view path) {
        return std::static_pointer_cast<const A>(LoadErased(typeid(A), path));
    }
    // Puts an asset made in code under a path, as if it had been loaded from there.
    template <class A>
    static void Insert(std::string_view path, std::shared_ptr<const A> asset) {
        InsertErased(typeid(A), path, std::move(asset));
    }
    // Does the file for path exist (for any of A's extensions)?
    template <class A>
    static bool Exists(std::string_view path) {
        return Exists(typeid(A), path);
    }
    static bool Exists(std::type_index type, std::string_view path) {
        return !FindFile(type, path).empty();
    }

    // Releases every cached asset that nothing else holds.
    static void UnloadUnused();
    // Forgets every cached asset (tests).
    static void Clear();

private:
    using ErasedLoader = std::function<std::shared_ptr<const void>(const LoadSource&)>;
    static void RegisterErased(std::type_index type, std::vector<std::string> extensions,
                               ErasedLoader loader);
    static std::shared_ptr<const void> LoadErased(std::type_index type, std::string_view path);
    static void InsertErased(std::type_index type, std::string_view path,
                             std::shared_ptr<const void> asset);
    static std::filesystem::path FindFile(std::type_index type, std::string_view path);
};

}  // namespace engine
