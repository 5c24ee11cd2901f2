#include "engine/data/ClickList.h"

#include "engine/data/FieldCodecs.h"
#include "engine/data/JsonFields.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

constexpr std::string_view kObject = "GameObject";

std::string TargetName(const ClickList::Entry& e) {
    return "click list: " + e.component + "." + e.method;
}

// The component of the entry's type on target, or nullptr.
Component* FindTarget(GameObject& target, const std::string& type) {
    const TypeInfo* info = TypeRegistry::Instance().Find(type);
    if (!info) {
        return nullptr;
    }
    for (const auto& c : target.components()) {
        if (!c->destroying() && info->Is(*c)) {
            return c.get();
        }
    }
    return nullptr;
}

void CallOnObject(GameObject& target, const ClickList::Entry& e) {
    if (e.method != "SetActive") {
        Log::Error(TargetName(e) + ": GameObject has only SetActive(bool)");
        return;
    }
    const bool* on = std::get_if<bool>(&e.arg);
    const int* number = std::get_if<int>(&e.arg);
    if (!on && !(number && (*number == 0 || *number == 1))) {
        Log::Error(TargetName(e) + ": SetActive takes true or false");
        return;
    }
    target.SetActive(on ? *on : *number == 1);
}

bool KindFits(const MethodArg& arg, ArgKind kind) {
    if (std::holds_alternative<std::monostate>(arg) || kind == ArgKind::None) {
        return kind == ArgKind::None || std::holds_alternative<std::monostate>(arg);
    }
    switch (kind) {
        case ArgKind::Bool:
            return std::holds_alternative<bool>(arg);
        case ArgKind::Int:
            return std::holds_alternative<int>(arg);
        case ArgKind::Float:
            return std::holds_alternative<int>(arg) || std::holds_alternative<float>(arg);
        case ArgKind::String:
            return std::holds_alternative<std::string>(arg);
        default:
            return false;
    }
}

}  // namespace

void ClickList::Add(Ref<GameObject> target, std::string component, std::string method,
                    MethodArg arg) {
    entries_.push_back(Entry{target, std::move(component), std::move(method), std::move(arg)});
}

void ClickList::Invoke() const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
        GameObject* target = e.target.get();
        if (!target || target->destroying()) {
            Log::Error(TargetName(e) + ": the target object is gone");
            continue;
        }
        if (e.component == kObject) {
            CallOnObject(*target, e);
            continue;
        }
        Component* c = FindTarget(*target, e.component);
        if (!c) {
            Log::Error(TargetName(e) + ": '" + target->name() + "' has no component '" +
                       e.component + "'");
            continue;
        }
        std::string error;
        if (!TypeRegistry::Instance().Invoke(*c, e.method, e.arg, &error)) {
            Log::Error(TargetName(e) + " on '" + target->name() + "': " + error);
        }
    }
}

bool FieldCodec<ClickList>::Read(const nlohmann::json& j, ClickList& out, FieldContext& ctx) {
    if (!codec::Expect(j.is_array(), j, "a click list [{\"target\", \"component\", \"method\"}]",
                       ctx)) {
        return false;
    }
    ClickList list;
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
        FieldContext::Part part(ctx, i);
        const auto& item = j[i];
        if (!codec::Expect(item.is_object(), item, "{\"target\", \"component\", \"method\"}",
                           ctx)) {
            ok = false;
            continue;
        }
        ClickList::Entry entry;
        bool sound = fields::OnlyKeys(item, {"target", "component", "method", "arg"}, ctx);
        if (!item.contains("target")) {
            ctx.MissingKey("target");
            sound = false;
        }
        sound = fields::Required(item, "component", entry.component, ctx) && sound;
        sound = fields::Required(item, "method", entry.method, ctx) && sound;
        if (item.contains("arg")) {
            FieldContext::Part sub(ctx, ".arg");
            sound = codec::ReadMethodArg(item["arg"], entry.arg, ctx) && sound;
        }
        if (!sound) {
            ok = false;
            continue;
        }
        if (entry.component != kObject) {
            const TypeInfo* type = TypeRegistry::Instance().Find(entry.component);
            const MethodInfo* method = type ? type->FindMethod(entry.method) : nullptr;
            if (!type) {
                ctx.Error("unknown component type '" + entry.component + "'");
                sound = false;
            } else if (!method) {
                ctx.Error("'" + entry.component + "' has no method '" + entry.method + "'");
                sound = false;
            } else if (!KindFits(entry.arg, method->arg)) {
                ctx.Error("the argument does not fit '" + entry.component + "." + entry.method +
                          "'");
                sound = false;
            }
        } else if (entry.method != "SetActive" || !std::holds_alternative<bool>(entry.arg)) {
            ctx.Error("GameObject has only SetActive with true or false");
            sound = false;
        }
        // The target must carry the component: checked through a component handle.
        FieldContext::Part sub(ctx, ".target");
        RefSpec spec;
        if (!sound || !codec::ReadRefSpec(item["target"], spec, ctx)) {
            ok = false;
            continue;
        }
        GameObject* target = nullptr;
        if (!ctx.ResolveObject(spec, target)) {
            ok = false;
            continue;
        }
        if (ctx.validating() && entry.component != kObject) {
            RefSpec withType{spec.path, entry.component, 0};
            Component* unused = nullptr;
            if (!ctx.ResolveComponent(
                    withType, [](const Component&) { return true; }, unused)) {
                ok = false;
                continue;
            }
        }
        entry.target = target;
        list.entries().push_back(std::move(entry));
    }
    if (ok) {
        out = std::move(list);
    }
    return ok;
}

void FieldCodec<ClickList>::Copy(ClickList& to, const ClickList& from, const CloneMap& map) {
    to = from;
    for (auto& e : to.entries()) {
        e.target = map.Map(e.target);
    }
}

}  // namespace engine
