#pragma once
// Turns the JSON document of a template or scene file into TemplateData: expands nested
// templates, applies overrides, and checks every value, collecting each problem. Internal.

#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

#include "engine/data/TemplateData.h"

namespace engine {

class TemplateCompiler {
public:
    explicit TemplateCompiler(std::string label);
    std::unique_ptr<TemplateData> Compile(const nlohmann::json& document);

private:
    void Problem(const std::string& shown, const std::string& message);
    void UnknownKey(const std::string& shown, const std::string& key,
                    std::span<const std::string_view> known);
    void ParseObject(const nlohmann::json& j, int parent, const std::string& shownParent);
    void ParseInstance(const nlohmann::json& j, int parent, const std::string& shownParent);
    bool ApplyObjectKey(const std::string& key, const nlohmann::json& value, TemplateNode& node,
                        const std::string& shown);
    void ParseTransform(const nlohmann::json& j, TemplateNode& node, const std::string& shown);
    void ParseComponents(const nlohmann::json& list, int node, const std::string& shown);
    // The object's "children" list, each parsed under `node`.
    void ParseChildren(const nlohmann::json& j, int node, const std::string& shown);
    void ApplyOverrides(const nlohmann::json& overrides, int scope, const std::string& shown,
                        const std::string& templatePath);
    void ApplyComponentOverride(const std::string& key, const nlohmann::json& value, int node,
                                const std::string& shown);
    void IndexPaths();
    void CheckRequired();
    void CheckValues();

    std::unique_ptr<TemplateData> data_;
};

}  // namespace engine
