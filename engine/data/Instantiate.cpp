#include "engine/data/Instantiate.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/TemplateData.h"
#include "engine/data/TypeRegistry.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

// Resolves handles of one value against the objects just built; problems are logged.
class InstanceContext : public FieldContext {
public:
    InstanceContext(const TemplateData& data, const std::vector<GameObject*>& objects)
        : data_(data), objects_(objects) {}

    void At(int node, const TemplateComponent& c, const TemplateValue& v) {
        node_ = node;
        component_ = &c;
        value_ = &v;
    }

    std::string location() const override {
        const TemplateScope& own = data_.scopes[0];
        auto shown = own.shown.find(node_);
        return data_.label + ": object '" + (shown == own.shown.end() ? "?" : shown->second) +
               "': component '" + component_->type->name() + "': field '" + value_->field->name +
               "'";
    }

    bool ResolveObject(const RefSpec& spec, GameObject*& out) override {
        const auto& paths = data_.scopes[value_->scope].paths;
        auto it = paths.find(NormalRefPath(spec.path));
        out = it == paths.end() ? nullptr : objects_[it->second];
        if (!out) {
            Error("no object '" + spec.path + "'");
        }
        return out != nullptr;
    }

    bool ResolveComponent(const RefSpec& spec, bool (*accept)(const Component&),
                          Component*& out) override {
        out = nullptr;
        GameObject* go = nullptr;
        if (!ResolveObject(spec, go)) {
            return false;
        }
        const TypeInfo* want =
            spec.component.empty() ? nullptr : TypeRegistry::Instance().Find(spec.component);
        int seen = 0;
        for (const auto& c : go->components()) {
            const bool kind = want ? want->Is(*c) : accept(*c);
            if (kind && seen++ == spec.index) {
                out = c.get();
                break;
            }
        }
        if (!out || !accept(*out)) {
            Error("'" + spec.path + "' has no component of the handle's type" +
                  (spec.component.empty() ? "" : " named '" + spec.component + "'"));
            out = nullptr;
            return false;
        }
        return true;
    }

protected:
    void Report(std::string message) override { Log::Error(message); }

private:
    const TemplateData& data_;
    const std::vector<GameObject*>& objects_;
    int node_ = 0;
    const TemplateComponent* component_ = nullptr;
    const TemplateValue* value_ = nullptr;
};

World& WorldOf(Transform* parent) {
    return parent ? parent->gameObject().world() : World::Current();
}

}  // namespace

std::vector<GameObject*> InstantiateAll(World& world, const Template& file, Transform* parent) {
    const TemplateData& data = file.data();
    std::vector<GameObject*> objects(data.nodes.size());
    std::vector<Component*> components;
    components.reserve(data.componentCount);
    std::vector<GameObject*> roots;
    World::BuildScope scope(world);
    for (std::size_t i = 0; i < data.nodes.size(); ++i) {
        const TemplateNode& n = data.nodes[i];
        Transform* under = n.parent < 0 ? parent : &objects[n.parent]->transform();
        GameObject& go = world.CreateGameObject(n.name, under);
        objects[i] = &go;
        if (n.parent < 0) {
            roots.push_back(&go);
        }
        go.tag(n.tag);
        go.layer(n.layer);
        go.SetActive(n.active);
        Transform& t = go.transform();
        t.localPosition(n.position);
        t.localRotation(n.rotation);
        t.localScale(n.scale);
        for (const TemplateComponent& c : n.components) {
            std::unique_ptr<Component> made = c.type->Create();
            made->enabled(c.enabled);
            components.push_back(&go.AddComponent(std::move(made)));
        }
    }
    // Fields once every object exists, so handles anywhere in the tree resolve.
    InstanceContext ctx(data, objects);
    std::size_t at = 0;
    for (std::size_t i = 0; i < data.nodes.size(); ++i) {
        for (const TemplateComponent& c : data.nodes[i].components) {
            Component& made = *components[at++];
            for (const TemplateValue& v : c.values) {
                ctx.At(static_cast<int>(i), c, v);
                v.field->read(made, v.value, ctx);
            }
        }
    }
    return roots;
}

std::vector<GameObject*> InstantiateAll(const Template& file, Transform* parent) {
    return InstantiateAll(WorldOf(parent), file, parent);
}

GameObject& Instantiate(const Template& file, Transform* parent) {
    World& world = WorldOf(parent);
    World::BuildScope scope(world);
    std::vector<GameObject*> roots = InstantiateAll(world, file, parent);
    if (roots.empty()) {
        Log::Error(file.label() + ": has no objects to instantiate");
        return world.CreateGameObject(file.label(), parent);
    }
    return *roots.front();
}

GameObject& Instantiate(const Template& file, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    World& world = WorldOf(parent);
    World::BuildScope scope(world);
    GameObject& made = Instantiate(file, parent);
    made.transform().position(position);
    made.transform().rotation(rotation);
    return made;
}

}  // namespace engine
