#include "engine/data/TemplateCompiler.h"

#include <algorithm>

#include "engine/data/FieldCodecs.h"
#include "engine/data/JsonFields.h"
#include "engine/data/Layers.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

std::string Join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

constexpr std::string_view kObjectKeys[] = {"name",      "tag",        "layer",   "active",
                                            "transform", "components", "children"};
constexpr std::string_view kInstanceKeys[] = {"template",  "overrides",  "name",
                                              "tag",       "layer",      "active",
                                              "transform", "components", "children"};

// Checks values against the tree being compiled: handles must name objects of the same file.
class CheckContext : public FieldContext {
public:
    CheckContext(TemplateData& data, std::string location)
        : FieldContext(std::move(location)), data_(data) {}

    bool validating() const override { return true; }

    bool ResolveObject(const RefSpec& spec, GameObject*& out) override {
        out = nullptr;
        return Node(spec) >= 0;
    }

    bool ResolveComponent(const RefSpec& spec, bool (*)(const Component&),
                          Component*& out) override {
        out = nullptr;
        const int node = Node(spec);
        if (node < 0) {
            return false;
        }
        if (spec.component.empty()) {
            return true;  // which component fits is known only once it exists
        }
        const TypeInfo* want = TypeRegistry::Instance().Find(spec.component);
        if (!want) {
            Error("unknown component type '" + spec.component + "'");
            return false;
        }
        int found = 0;
        for (const auto& c : data_.nodes[node].components) {
            found += c.type->DerivesFrom(want->type()) ? 1 : 0;
        }
        if (spec.index >= found && !(spec.component == "Transform" && spec.index == 0)) {
            Error("'" + spec.path + "' has " + (found ? "only " + std::to_string(found) : "no") +
                  " component '" + spec.component + "'" +
                  (spec.index ? " (index " + std::to_string(spec.index) + ")" : ""));
            return false;
        }
        return true;
    }

    void Keep(std::shared_ptr<const void> asset) override {
        data_.kept.push_back(std::move(asset));
    }

private:
    int Node(const RefSpec& spec) {
        const auto& paths = data_.scopes[0].paths;
        auto it = paths.find(NormalRefPath(spec.path));
        if (it == paths.end()) {
            Error("no object '" + spec.path + "' in this file");
            return -1;
        }
        return it->second;
    }

    TemplateData& data_;
};

}  // namespace

std::string NormalRefPath(std::string_view path) {
    while (path.starts_with("./")) {
        path.remove_prefix(2);
    }
    while (path.ends_with("/")) {
        path.remove_suffix(1);
    }
    if (path == ".") {
        return {};
    }
    return std::string(path);
}

TemplateCompiler::TemplateCompiler(std::string label) : data_(std::make_unique<TemplateData>()) {
    data_->label = std::move(label);
}

void TemplateCompiler::UnknownKey(const std::string& shown, const std::string& key,
                                  std::span<const std::string_view> known) {
    FieldContext ctx(shown.empty() ? data_->label : data_->label + ": object '" + shown + "'");
    ctx.UnknownKey(key, known);
    for (const auto& p : ctx.problems()) {
        data_->problems.push_back(p);
    }
}

void TemplateCompiler::Problem(const std::string& shown, const std::string& message) {
    data_->problems.push_back(data_->label + ": object '" + shown + "': " + message);
}

std::unique_ptr<TemplateData> TemplateCompiler::Compile(const nlohmann::json& document) {
    data_->scopes.push_back(TemplateScope{data_->label, {}, {}});
    const nlohmann::json* roots = nullptr;
    if (document.is_array()) {
        roots = &document;
    } else if (document.is_object() && document.contains("objects")) {
        roots = &document["objects"];
        for (const auto& [key, value] : document.items()) {
            if (key != "objects") {
                UnknownKey("", key, {{"objects"}});
            }
        }
        if (!roots->is_array()) {
            data_->problems.push_back(data_->label + ": \"objects\" must be a list of objects");
            roots = nullptr;
        }
    }
    if (roots) {
        data_->scene = true;
        for (const auto& root : *roots) {
            ParseObject(root, -1, "");
        }
    } else if (document.is_object()) {
        ParseObject(document, -1, "");
    } else if (!document.is_array()) {
        data_->problems.push_back(data_->label +
                                  ": expected an object (a template) or {\"objects\": [...]}");
    }
    IndexPaths();
    CheckRequired();
    CheckValues();
    for (const auto& n : data_->nodes) {
        data_->componentCount += n.components.size();
    }
    return std::move(data_);
}

void TemplateCompiler::ParseObject(const nlohmann::json& j, int parent,
                                   const std::string& shownParent) {
    if (!j.is_object()) {
        Problem(Join(shownParent, "?"), "expected an object, not " + codec::KindOf(j));
        return;
    }
    if (j.contains("template")) {
        ParseInstance(j, parent, shownParent);
        return;
    }
    const int index = static_cast<int>(data_->nodes.size());
    data_->nodes.emplace_back();
    data_->nodes[index].parent = parent;
    data_->nodes[index].name = "GameObject";
    if (auto it = j.find("name"); it != j.end() && it->is_string()) {
        data_->nodes[index].name = it->get<std::string>();
    }
    const std::string shown = Join(shownParent, data_->nodes[index].name);
    for (const auto& [key, value] : j.items()) {
        if (key == "components" || key == "children") {
            continue;
        }
        if (!ApplyObjectKey(key, value, data_->nodes[index], shown)) {
            UnknownKey(shown, key, kObjectKeys);
        }
    }
    if (auto it = j.find("components"); it != j.end()) {
        ParseComponents(*it, index, shown);
    }
    ParseChildren(j, index, shown);
}

void TemplateCompiler::ParseInstance(const nlohmann::json& j, int parent,
                                     const std::string& shownParent) {
    const auto& pathValue = j["template"];
    const std::string name = j.contains("name") && j["name"].is_string()
                                 ? j["name"].get<std::string>()
                                 : (pathValue.is_string() ? pathValue.get<std::string>() : "?");
    std::string shown = Join(shownParent, name);
    if (!pathValue.is_string()) {
        Problem(shown, "\"template\" must be a path \"Folder/Name\"");
        return;
    }
    const std::string path = pathValue.get<std::string>();
    std::shared_ptr<const Template> nested = Template::Load(path);
    if (!nested) {
        Problem(shown, Resources::Exists<Template>(path)
                           ? "the template '" + path + "' could not be loaded"
                           : "no template '" + path + "'");
        return;
    }
    if (nested->rootCount() != 1) {
        Problem(shown, "'" + path + "' is a scene, not a template");
        return;
    }
    data_->kept.push_back(nested);
    const TemplateData& from = nested->data();
    const int offset = static_cast<int>(data_->nodes.size());
    const int scopeOffset = static_cast<int>(data_->scopes.size());
    for (const TemplateNode& n : from.nodes) {
        TemplateNode copy = n;
        copy.parent = n.parent < 0 ? parent : n.parent + offset;
        for (auto& c : copy.components) {
            for (auto& v : c.values) {
                v.scope += scopeOffset;
            }
        }
        data_->nodes.push_back(std::move(copy));
    }
    for (const TemplateScope& s : from.scopes) {
        TemplateScope copy{s.label, {}, {}};
        for (const auto& [p, node] : s.paths) {
            copy.paths.emplace(p, node + offset);
        }
        data_->scopes.push_back(std::move(copy));
    }
    if (!j.contains("name")) {
        shown = Join(shownParent, data_->nodes[offset].name);
    }
    for (const auto& [key, value] : j.items()) {
        if (key == "template" || key == "overrides" || key == "components" || key == "children") {
            continue;
        }
        if (!ApplyObjectKey(key, value, data_->nodes[offset], shown)) {
            UnknownKey(shown, key, kInstanceKeys);
        }
    }
    if (auto it = j.find("overrides"); it != j.end()) {
        ApplyOverrides(*it, scopeOffset, shown, path);
    }
    if (auto it = j.find("components"); it != j.end()) {
        ParseComponents(*it, offset, shown);
    }
    ParseChildren(j, offset, shown);
}

void TemplateCompiler::ParseChildren(const nlohmann::json& j, int node, const std::string& shown) {
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) {
            Problem(shown, "\"children\" must be a list of objects");
        } else {
            for (const auto& child : *it) {
                ParseObject(child, node, shown);
            }
        }
    }
}

bool TemplateCompiler::ApplyObjectKey(const std::string& key, const nlohmann::json& value,
                                      TemplateNode& node, const std::string& shown) {
    if (key == "name") {
        if (!value.is_string()) {
            Problem(shown, "field 'name': expected a string, not " + codec::KindOf(value));
        } else {
            node.name = value.get<std::string>();
            if (node.name.find('/') != std::string::npos) {
                Problem(shown, "field 'name': a name cannot contain '/'");
            }
        }
    } else if (key == "tag") {
        if (!value.is_string()) {
            Problem(shown, "field 'tag': expected a string, not " + codec::KindOf(value));
        } else {
            node.tag = value.get<std::string>();
        }
    } else if (key == "layer") {
        if (value.is_string()) {
            const int layer = Layers::Index(value.get<std::string>());
            if (layer < 0) {
                Problem(shown, "field 'layer': unknown layer " + value.dump());
            } else {
                node.layer = layer;
            }
        } else if (codec::IsInt(value) && value.get<int>() >= 0 &&
                   value.get<int>() < Layers::kCount) {
            node.layer = value.get<int>();
        } else {
            Problem(shown, "field 'layer': expected a layer name or a number from 0 to 31, not " +
                               codec::KindOf(value));
        }
    } else if (key == "active") {
        if (!value.is_boolean()) {
            Problem(shown, "field 'active': expected true or false, not " + codec::KindOf(value));
        } else {
            node.active = value.get<bool>();
        }
    } else if (key == "transform") {
        ParseTransform(value, node, shown);
    } else {
        return false;
    }
    return true;
}

void TemplateCompiler::ParseTransform(const nlohmann::json& j, TemplateNode& node,
                                      const std::string& shown) {
    FieldContext ctx(data_->label + ": object '" + shown + "': field 'transform'");
    if (!j.is_object()) {
        codec::Expect(false, j, "{\"position\", \"rotation\", \"scale\"}", ctx);
    } else {
        fields::OnlyKeys(j, {"position", "rotation", "scale"}, ctx);
        for (const auto& [key, value] : j.items()) {
            FieldContext::Part part(ctx, "." + key);
            if (key == "position") {
                ReadValue(value, node.position, ctx);
            } else if (key == "rotation") {
                ReadValue(value, node.rotation, ctx);
            } else if (key == "scale" && value.is_number()) {
                node.scale = glm::vec3(value.get<float>());
            } else if (key == "scale") {
                ReadValue(value, node.scale, ctx);
            }
        }
    }
    for (const auto& p : ctx.problems()) {
        data_->problems.push_back(p);
    }
}

void TemplateCompiler::ParseComponents(const nlohmann::json& list, int node,
                                       const std::string& shown) {
    if (!list.is_array()) {
        Problem(shown, "\"components\" must be a list of {\"type\": \"Name\", ...}");
        return;
    }
    for (const auto& c : list) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Problem(shown,
                    "a component must be {\"type\": \"Name\", ...}, not " + codec::KindOf(c));
            continue;
        }
        const std::string type = c["type"].get<std::string>();
        const TypeInfo* info = TypeRegistry::Instance().Find(type);
        if (!info) {
            Problem(shown, "unknown component type '" + type + "'");
            continue;
        }
        if (type == "Transform") {
            Problem(shown, "component 'Transform': set it with the object's \"transform\" key");
            continue;
        }
        TemplateComponent made;
        made.type = info;
        for (const auto& [key, value] : c.items()) {
            if (key == "type") {
                continue;
            }
            if (key == "enabled") {
                if (value.is_boolean()) {
                    made.enabled = value.get<bool>();
                } else {
                    Problem(shown, "component '" + type +
                                       "': field 'enabled': expected true or false, not " +
                                       codec::KindOf(value));
                }
                continue;
            }
            const FieldInfo* field = info->FindField(key);
            if (!field) {
                Problem(shown, "component '" + type + "': unknown field '" + key + "'");
                continue;
            }
            made.values.push_back(TemplateValue{field, value, 0});
        }
        data_->nodes[node].components.push_back(std::move(made));
    }
}

void TemplateCompiler::ApplyOverrides(const nlohmann::json& overrides, int scope,
                                      const std::string& shown, const std::string& templatePath) {
    if (!overrides.is_object()) {
        Problem(shown, "\"overrides\" must be {\"Path/In/Template\": {...}, ...}");
        return;
    }
    // Paths name objects as the nested template has them, before any override renames them.
    std::vector<std::tuple<int, std::string, const nlohmann::json*>> targets;
    for (const auto& [key, value] : overrides.items()) {
        const auto& paths = data_->scopes[scope].paths;
        auto it = paths.find(NormalRefPath(key));
        if (it == paths.end()) {
            Problem(shown, "overrides: no object '" + key + "' in '" + templatePath + "'");
            continue;
        }
        targets.emplace_back(it->second, key, &value);
    }
    for (const auto& [node, key, value] : targets) {
        const std::string inner = NormalRefPath(key).empty() ? shown : shown + "/" + key;
        if (!value->is_object()) {
            Problem(inner, "an override is {\"active\": ..., \"TypeName\": {field: value}}");
            continue;
        }
        for (const auto& [k, v] : value->items()) {
            if (!ApplyObjectKey(k, v, data_->nodes[node], inner)) {
                ApplyComponentOverride(k, v, node, inner);
            }
        }
    }
}

void TemplateCompiler::ApplyComponentOverride(const std::string& key, const nlohmann::json& value,
                                              int node, const std::string& shown) {
    // "Type" is the first of that type on the object, "Type[1]" the second.
    std::string typeName = key;
    int index = 0;
    if (const auto open = key.find('['); open != std::string::npos && key.back() == ']') {
        typeName = key.substr(0, open);
        try {
            index = std::stoi(key.substr(open + 1, key.size() - open - 2));
        } catch (const std::exception&) {
            index = -1;
        }
    }
    const TypeInfo* want = TypeRegistry::Instance().Find(typeName);
    if (!want || index < 0) {
        Problem(shown,
                "overrides: unknown key '" + key + "' (not an object key or component type)");
        return;
    }
    TemplateComponent* target = nullptr;
    int seen = 0;
    for (auto& c : data_->nodes[node].components) {
        if (c.type->DerivesFrom(want->type()) && seen++ == index) {
            target = &c;
            break;
        }
    }
    if (!target) {
        Problem(shown, "overrides: the object has no component '" + key + "'");
        return;
    }
    if (!value.is_object()) {
        Problem(shown, "overrides: component '" + key + "': expected {field: value, ...}");
        return;
    }
    for (const auto& [field, v] : value.items()) {
        if (field == "enabled" && v.is_boolean()) {
            target->enabled = v.get<bool>();
            continue;
        }
        const FieldInfo* info = target->type->FindField(field);
        if (!info) {
            Problem(shown, "component '" + typeName + "': unknown field '" + field + "'");
            continue;
        }
        std::erase_if(target->values, [&](const TemplateValue& old) { return old.field == info; });
        target->values.push_back(TemplateValue{info, v, 0});
    }
}

void TemplateCompiler::IndexPaths() {
    TemplateScope& own = data_->scopes[0];
    std::vector<std::string> paths(data_->nodes.size());
    for (std::size_t i = 0; i < data_->nodes.size(); ++i) {
        const TemplateNode& n = data_->nodes[i];
        const int at = static_cast<int>(i);
        if (n.parent < 0) {
            // A template's root is its top ("" or "."); a scene's roots go by name.
            paths[i] = data_->scene ? n.name : std::string();
            own.shown[at] = n.name;
        } else {
            paths[i] = Join(paths[n.parent], n.name);
            own.shown[at] = own.shown[n.parent] + "/" + n.name;
        }
        own.paths.emplace(paths[i], at);
    }
}

void TemplateCompiler::CheckRequired() {
    // Before the values are checked: a bad value is reported as bad, not also as missing.
    for (std::size_t i = 0; i < data_->nodes.size(); ++i) {
        for (const auto& c : data_->nodes[i].components) {
            for (const auto& field : c.type->fields()) {
                if (!field->required || c.type->FindField(field->name) != field.get()) {
                    continue;  // optional, or hidden by a field of the same name
                }
                const bool set = std::any_of(c.values.begin(), c.values.end(), [&](const auto& v) {
                    return v.field->name == field->name && !v.value.is_null();
                });
                if (!set) {
                    data_->problems.push_back(data_->label + ": object '" +
                                              data_->scopes[0].shown[static_cast<int>(i)] +
                                              "': component '" + c.type->name() + "': field '" +
                                              field->name + "': required, but not set");
                }
            }
        }
    }
}

void TemplateCompiler::CheckValues() {
    for (std::size_t i = 0; i < data_->nodes.size(); ++i) {
        for (auto& c : data_->nodes[i].components) {
            std::erase_if(c.values, [&](const TemplateValue& v) {
                if (v.scope != 0) {
                    return false;  // checked when its own file loaded
                }
                CheckContext ctx(*data_, data_->label + ": object '" +
                                             data_->scopes[0].shown[static_cast<int>(i)] +
                                             "': component '" + c.type->name() + "': field '" +
                                             v.field->name + "'");
                const bool ok = v.field->check(v.value, ctx);
                for (const auto& p : ctx.problems()) {
                    data_->problems.push_back(p);
                }
                return !ok;
            });
        }
    }
}

}  // namespace engine
