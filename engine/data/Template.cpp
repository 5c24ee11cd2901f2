#include "engine/data/Template.h"

#include <nlohmann/json.hpp>

#include "engine/data/JsonText.h"
#include "engine/data/Resources.h"
#include "engine/data/TemplateCompiler.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

void EnsureLoader() {
    if (!Resources::HasLoader(typeid(Template))) {
        Resources::RegisterLoader<Template>({".json"}, [](const LoadSource& src) {
            return std::const_pointer_cast<Template>(Template::FromJson(*src.json, src.label));
        });
    }
}

}  // namespace

Template::Template(std::unique_ptr<TemplateData> data) : data_(std::move(data)) {}
Template::~Template() = default;

std::shared_ptr<const Template> Template::Parse(std::string_view text, std::string label) {
    nlohmann::json document;
    std::string problem;
    if (!ParseJsonText(text, document, problem)) {
        Log::Error(label + ": " + problem);
        return nullptr;
    }
    return FromJson(document, std::move(label));
}

std::shared_ptr<const Template> Template::FromJson(const nlohmann::json& document,
                                                   std::string label) {
    std::unique_ptr<TemplateData> data = TemplateCompiler(std::move(label)).Compile(document);
    for (const auto& p : data->problems) {
        Log::Error(p);
    }
    return std::make_shared<const Template>(std::move(data));
}

std::shared_ptr<const Template> Template::Load(std::string_view path) {
    EnsureLoader();
    return Resources::Load<Template>(path);
}

void RegisterTemplateLoader() {
    EnsureLoader();
}

const std::string& Template::label() const {
    return data_->label;
}
const std::vector<std::string>& Template::problems() const {
    return data_->problems;
}
bool Template::isScene() const {
    return data_->scene;
}

std::size_t Template::rootCount() const {
    std::size_t n = 0;
    for (const auto& node : data_->nodes) {
        n += node.parent < 0 ? 1 : 0;
    }
    return n;
}

std::size_t Template::objectCount() const {
    return data_->nodes.size();
}

const nlohmann::json* Template::RootValue(std::string_view field) const {
    const nlohmann::json* found = nullptr;
    for (const auto& node : data_->nodes) {
        if (node.parent >= 0) {
            continue;
        }
        for (const auto& component : node.components) {
            for (const auto& value : component.values) {
                if (value.field && value.field->name == field) {
                    found = &value.value;  // a later value is an override
                }
            }
        }
        break;
    }
    return found;
}

bool Template::HasComponent(std::string_view typeName) const {
    for (const auto& node : data_->nodes) {
        for (const auto& component : node.components) {
            if (component.type && component.type->name() == typeName) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace engine
