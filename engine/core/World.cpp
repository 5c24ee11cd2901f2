#include "engine/core/World.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/PreferenceSaver.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Transform.h"
#include "engine/system/Log.h"

namespace engine {
namespace {
World* current = nullptr;

// A fault in one component's step is reported and the frame goes on with the others.
// (Systems call game code too: clicks, clip events, tween callbacks, contacts.) The name is
// only made when something went wrong: this runs for every component every frame.
template <class Who, class F>
void Reporting(Who&& who, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Log::Error(who() + ": " + e.what());
    }
}

template <class F>
void Guarded(const Component& c, F&& step) {
    Reporting([&c] { return "object '" + c.gameObject().name() + "'"; }, std::forward<F>(step));
}

template <class F>
void GuardedSystem(F&& step) {
    Reporting([] { return std::string("a world system"); }, std::forward<F>(step));
}

}  // namespace

World::World() : previous_(current) {
    current = this;
    persistent_ = &CreateScene("DontDestroyOnLoad");
    persistent_->isLoaded = true;
    active_ = &CreateScene("Main");
    active_->isLoaded = true;
    AddSystem<PreferenceSaver>();
}

World::~World() {
    ++buildDepth_;  // nothing is awoken while the world comes down
    for (auto& scene : scenes_) {
        UnloadScene(*scene);
    }
    scenes_.clear();
    systems_.clear();
    StaticEvents::ClearAll();
    StaticResets::RunAll();
    current = previous_;
}

World& World::Current() {
    return *current;
}
World* World::CurrentOrNull() {
    return current;
}

Scene& World::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name)));
    return *scenes_.back();
}

std::vector<Scene*> World::scenes() const {
    std::vector<Scene*> all;
    for (const auto& s : scenes_) {
        all.push_back(s.get());
    }
    return all;
}

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
    GameObject& made = active_->CreateGameObject(std::move(name));
    if (parent) {
        made.transform().SetParent(parent, false);
    }
    return made;
}

// --- the frame -------------------------------------------------------------------------------

void World::Step(float dt) {
    ProcessPendingScene();

    time_.unscaledDeltaTime = std::min(dt, time_.maximumDeltaTime);
    time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += time_.unscaledDeltaTime;
    ++time_.frameCount;

    RunSystems(&WorldSystem::PollInput);
    RunSystems(&WorldSystem::RoutePointer);

    fixedAccumulator_ += time_.deltaTime;
    while (fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        RunComponents(&Component::FixedUpdate);
        for (std::size_t i = 0; i < systems_.size(); ++i) {
            GuardedSystem([&] { systems_[i]->FixedStep(time_.fixedDeltaTime); });
        }
        time_.inFixedStep = false;
    }

    RunStarts();
    RunComponents(&Component::Update);
    coroutines_.Step();
    RunSystems(&WorldSystem::AdvanceTweens);
    RunSystems(&WorldSystem::AdvanceAnimators);
    RunComponents(&Component::LateUpdate);
    RunSystems(&WorldSystem::LateStep);

    FlushDestroyed();
    RunSystems(&WorldSystem::EndOfFrame);
    RunSystems(&WorldSystem::Render);
}

void World::RunComponents(void (Component::*step)()) {
    // Components made during the walk wait for their Start on a later frame.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = components_[i]; c && c->started_ && c->live_) {
            Guarded(*c, [&] { (c->*step)(); });
        }
    }
}

void World::RunSystems(void (WorldSystem::*step)()) {
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        GuardedSystem([&] { (systems_[i].get()->*step)(); });
    }
}

void World::RunStarts() {
    // Starts may instantiate more objects; those start in this same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        auto* c = static_cast<Component*>(Object::Find(pendingStart_[i]));
        if (!c || c->started_) {
            pendingStart_[i] = {};
            continue;
        }
        if (c->live_ && !c->destroying()) {
            c->started_ = true;
            pendingStart_[i] = {};
            Guarded(*c, [c] { c->Start(); });
        }
    }
    std::erase_if(pendingStart_, [](ObjectId id) { return !id; });
}

// --- lifecycle -------------------------------------------------------------------------------

void World::Register(Component& component) {
    component.worldIndex_ = components_.size();
    components_.push_back(&component);
}

void World::Unregister(Component& component) {
    if (component.worldIndex_ < components_.size() &&
        components_[component.worldIndex_] == &component) {
        components_[component.worldIndex_] = nullptr;
        ++freedComponents_;
    }
}

void World::NoteUnawoken(GameObject& object) {
    pendingAwake_.push_back(object.id());
}

void World::AwakenComponent(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        pendingStart_.push_back(c.id());
        Guarded(c, [&c] { c.Awake(); });
    }
    if (c.enabled_ && !c.live_ && c.gameObject_->activeInHierarchy() && !c.destroying()) {
        c.live_ = true;
        Guarded(c, [&c] { c.OnEnable(); });
    }
}

void World::AwakenPending() {
    // In creation order, so a parent wakes before the children built after it. Objects made by
    // an Awake wake when their own build scope closes, inside that Awake.
    std::vector<ObjectId> pending;
    pending.swap(pendingAwake_);
    for (ObjectId id : pending) {
        if (auto* go = static_cast<GameObject*>(Object::Find(id))) {
            go->awakePending_ = false;
            if (go->activeInHierarchy()) {
                go->Awaken();
            }
        }
    }
}

World::BuildScope::BuildScope(World& world) : world_(world) {
    ++world_.buildDepth_;
}

World::BuildScope::~BuildScope() {
    if (--world_.buildDepth_ == 0) {
        world_.AwakenPending();
    }
}

// --- destruction -----------------------------------------------------------------------------

void World::Destroy(Object* object) {
    if (!object || object->destroying_) {
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->ForEachInHierarchy([](GameObject& o) {
            o.destroying_ = true;
            for (const auto& c : o.components()) {
                c->destroying_ = true;
            }
        });
    } else if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroy: a Transform goes only with its object");
        return;
    } else {
        object->destroying_ = true;
    }
    destroyQueue_.push_back(object->id());
}

void World::DestroyImmediate(Object* object) {
    if (!object) {
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(object); c && !dynamic_cast<Transform*>(c)) {
        DestroyNow(*c);
    }
}

void World::FlushDestroyed() {
    // OnDestroy may queue more; they go in the same flush.
    while (!destroyQueue_.empty()) {
        std::vector<ObjectId> queue;
        queue.swap(destroyQueue_);
        for (ObjectId id : queue) {
            Object* o = Object::Find(id);
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyNow(*c);
            }
        }
    }
    if (freedComponents_ > 0) {
        std::erase(components_, nullptr);
        for (std::size_t i = 0; i < components_.size(); ++i) {
            components_[i]->worldIndex_ = i;
        }
        freedComponents_ = 0;
    }
}

void World::Release(GameObject& object) {
    for (auto it = object.children_.rbegin(); it != object.children_.rend(); ++it) {
        Release(**it);
    }
    for (auto it = object.components_.rbegin(); it != object.components_.rend(); ++it) {
        Retire(**it);
    }
    object.destroying_ = true;
}

void World::Retire(Component& component) {
    component.destroying_ = true;
    if (component.live_) {
        component.live_ = false;
        Guarded(component, [&component] { component.OnDisable(); });
    }
    if (component.awoken_) {
        Guarded(component, [&component] { component.OnDestroy(); });
    }
    coroutines_.StopAll(component.id());
}

void World::DestroyNow(GameObject& object) {
    Release(object);
    auto& list = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it != list.end()) {
        std::unique_ptr<GameObject> owned = std::move(*it);
        list.erase(it);
    }
}

void World::DestroyNow(Component& component) {
    GameObject& go = component.gameObject();
    Retire(component);
    auto& list = go.components_;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root()->gameObject();
    if (&root.scene() == persistent_) {
        return;
    }
    auto& from = root.scene_->roots_;
    auto it =
        std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &root; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    persistent_->roots_.push_back(std::move(owned));
    root.SetSceneRecursive(*persistent_);
}

// --- scenes ----------------------------------------------------------------------------------

void World::UnloadScene(Scene& scene) {
    while (!scene.roots_.empty()) {
        DestroyNow(*scene.roots_.back());
    }
    scene.isLoaded = false;
}

bool World::LoadSceneNow(const std::string& name) {
    sceneLoading.Raise(name);
    for (auto it = scenes_.begin(); it != scenes_.end();) {
        if (it->get() != persistent_) {
            UnloadScene(**it);
            it = scenes_.erase(it);
        } else {
            ++it;
        }
    }
    FlushDestroyed();
    Scene& scene = CreateScene(name);
    active_ = &scene;
    bool ok = false;
    {
        BuildScope scope(*this);
        ok = sceneLoader_ && sceneLoader_(scene);
    }
    if (!ok) {
        Log::Error("scene '" + name + "' could not be loaded");
    }
    scene.isLoaded = true;
    sceneLoaded.Raise(name);
    return ok;
}

void World::ProcessPendingScene() {
    if (pendingScene_.empty()) {
        return;
    }
    const std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    LoadSceneNow(name);
}

bool World::Findable(const Component& c) {
    return !c.destroying() && c.gameObject().activeInHierarchy();
}

GameObject* World::FindGameObject(std::string_view name) const {
    GameObject* found = nullptr;
    for (const auto& scene : scenes_) {
        for (const auto& root : scene->roots_) {
            root->ForEachInHierarchy([&](GameObject& o) {
                if (!found && o.name() == name && o.activeInHierarchy() && !o.destroying()) {
                    found = &o;
                }
            });
        }
    }
    return found;
}

// --- application notifications ----------------------------------------------------------------

template <class F>
void World::NotifyActive(F&& notify) {
    // By id: a notification may destroy what a later one would reach.
    std::vector<ObjectId> ids;
    ids.reserve(components_.size());
    for (const Component* c : components_) {
        if (c) {
            ids.push_back(c->id());
        }
    }
    for (ObjectId id : ids) {
        auto* c = static_cast<Component*>(Object::Find(id));
        if (c && c->gameObject().activeInHierarchy()) {
            notify(*c);
        }
    }
}

void World::NotifyApplicationPause(bool paused) {
    NotifyActive([paused](Component& c) { c.OnApplicationPause(paused); });
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        GuardedSystem([&] { systems_[i]->ApplicationPause(paused); });
    }
}

void World::NotifyApplicationQuit() {
    NotifyActive([](Component& c) { c.OnApplicationQuit(); });
    RunSystems(&WorldSystem::ApplicationQuit);
}

}  // namespace engine
