// Instantiate(const GameObject&): cloning a live tree through the reflected fields.
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/FieldContext.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

struct SourceItem {
    const GameObject* source;
    int parent;
};

// Taken before anything is made: the copy may be placed inside the original.
void Collect(const GameObject& o, int parent, std::vector<SourceItem>& out) {
    const int at = static_cast<int>(out.size());
    out.push_back({&o, parent});
    for (const auto& child : o.children()) {
        if (!child->destroying()) {
            Collect(*child, at, out);
        }
    }
}

struct PendingCopy {
    const TypeInfo* type;
    Component* to;
    const Component* from;
};

}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    World& world = parent ? parent->gameObject().world() : original.world();
    std::vector<SourceItem> items;
    Collect(original, -1, items);
    const TypeRegistry& registry = TypeRegistry::Instance();
    World::BuildScope scope(world);
    CloneMap map;
    std::vector<GameObject*> made(items.size());
    std::vector<PendingCopy> pending;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const GameObject& src = *items[i].source;
        Transform* under = items[i].parent < 0 ? parent : &made[items[i].parent]->transform();
        GameObject& go = world.CreateGameObject(src.name(), under);
        made[i] = &go;
        go.tag(src.tag());
        go.layer(src.layer());
        go.SetActive(src.activeSelf());
        const Transform& from = src.transform();
        Transform& to = go.transform();
        if (items[i].parent < 0 && !parent) {
            to.position(from.position());
            to.rotation(from.rotation());
        } else {
            to.localPosition(from.localPosition());
            to.localRotation(from.localRotation());
        }
        to.localScale(from.localScale());
        map.Add(src, go);
        map.Add(from, to);
        for (const auto& c : src.components()) {
            if (c.get() == &from || c->destroying()) {
                continue;
            }
            const Component& component = *c;
            const TypeInfo* type = registry.Find(std::type_index(typeid(component)));
            if (!type) {
                Log::Warning("Instantiate: '" + src.name() + "' has a component of an " +
                             "unregistered type; the copy goes without it");
                continue;
            }
            std::unique_ptr<Component> copy = type->Create();
            copy->enabled(c->enabled());
            Component& added = go.AddComponent(std::move(copy));
            map.Add(*c, added);
            pending.push_back({type, &added, c.get()});
        }
    }
    for (const PendingCopy& p : pending) {
        for (const auto& field : p.type->fields()) {
            field->copy(*p.to, *p.from, map);
        }
    }
    return *made.front();
}

}  // namespace engine
