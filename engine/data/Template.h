#pragma once
// Template: a parsed, checked object file (a prefab) or scene file, ready to instantiate
// (engine/data/Instantiate.h). Loaded through Resources as Template ("Characters/Bear").
//
// Problems (unknown component types or fields, values of the wrong kind, unresolved handles,
// missing nested templates) are all logged, each naming file, object path and field; the
// unsound parts are left out and the rest loads. Text that is not JSON gives nullptr and one
// error with its line and column.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TemplateData;

class Template {
public:
    // label names the file in messages ("Levels/Level1.json").
    static std::shared_ptr<const Template> Parse(std::string_view text, std::string label);
    static std::shared_ptr<const Template> FromJson(const nlohmann::json& document,
                                                    std::string label);
    // Resources::Load<Template>(path), with the loader registered on first use.
    static std::shared_ptr<const Template> Load(std::string_view path);

    explicit Template(std::unique_ptr<TemplateData> data);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& label() const;
    // Every problem found while loading, as logged.
    const std::vector<std::string>& problems() const;
    bool isScene() const;
    std::size_t rootCount() const;
    std::size_t objectCount() const;  // nested templates included
    // What the first root's components write for the field of this name, checked like every
    // value; nullptr when none does. Reads a template's data without making it.
    const nlohmann::json* RootValue(std::string_view field) const;
    // Whether any object, nested templates included, carries a component of the named type.
    bool HasComponent(std::string_view typeName) const;

    const TemplateData& data() const { return *data_; }

private:
    std::unique_ptr<TemplateData> data_;
};

}  // namespace engine
