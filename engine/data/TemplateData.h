#pragma once
// The checked contents of a template or scene file: a flat tree of objects (parents before
// children) with nested templates already expanded and their overrides applied. Internal.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/TypeInfo.h"

namespace engine {

struct TemplateValue {
    const FieldInfo* field = nullptr;
    nlohmann::json value;
    int scope = 0;  // the file it was written in; its handles resolve there
};

struct TemplateComponent {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    std::vector<TemplateValue> values;
};

struct TemplateNode {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    int parent = -1;  // index into nodes; -1 for a root
    std::vector<TemplateComponent> components;
};

// One file's view of the tree: handle paths as written in that file, and names for messages.
struct TemplateScope {
    std::string label;
    std::unordered_map<std::string, int> paths;  // handle path → node
    std::unordered_map<int, std::string> shown;  // node → object path shown in messages
};

struct TemplateData {
    std::string label;
    bool scene = false;
    std::vector<TemplateNode> nodes;
    std::vector<TemplateScope> scopes;  // 0 is this file; nested files follow
    std::vector<std::string> problems;
    std::vector<std::shared_ptr<const void>> kept;  // nested templates and assets

    std::size_t componentCount = 0;
};

// "./a/b/" → "a/b"; "." → "".
std::string NormalRefPath(std::string_view path);

}  // namespace engine
