#pragma once
// World: the loaded scenes, the objects in them, and the frame that drives them.
//
// One frame (Step), in this order:
//   0. a scene load asked for on an earlier frame takes effect
//   1. PollInput         input sources → pointer down/up/held/position, keys pressed this frame
//   2. RoutePointer      UI pointer routing: down / up / click to the topmost hit widget
//   3. fixed steps       while a 0.02 s step is due: FixedUpdate of every component, then FixedStep
//                        (physics step and contact callbacks)
//   4. Start             of components that have not started
//   5. Update            of active, enabled components, in creation order
//   6. coroutines        time waits that are due and next-frame waits resume
//   7. AdvanceTweens     8. AdvanceAnimators (clip events fire)
//   9. LateUpdate        of every component, then LateStep (camera brain)
//  10. destroy flush     children first, OnDestroy, handles go empty, sequences end
//      EndOfFrame        preferences saved when changed, traces written
//  11. Render            windowed only
// This order is written here and in Step() only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutines.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that game code runs in (the most recently created one that is still alive).
    static World& Current();
    static World* CurrentOrNull();

    void Step(float dt);

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    Coroutines& coroutines() { return coroutines_; }

    // Scenes.
    Scene& activeScene() const { return *active_; }
    Scene& persistentScene() const { return *persistent_; }
    Scene& CreateScene(std::string name);
    void SetActiveScene(Scene& scene) { active_ = &scene; }
    std::vector<Scene*> scenes() const;
    // Fills a new scene by name; false when there is no such scene or it is broken.
    using SceneLoader = std::function<bool(Scene&)>;
    void SetSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
    void LoadSceneAsync(std::string name) { pendingScene_ = std::move(name); }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    bool LoadSceneNow(const std::string& name);
    Event<const std::string&> sceneLoading;  // before the scene's objects are made
    Event<const std::string&> sceneLoaded;   // once they are

    // Objects.
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject& object);

    template <class T>
    T* FindObjectOfType() const;
    template <class F>
    void ForEachScene(F&& visit) const {
        for (const auto& scene : scenes_) {
            visit(*scene);
        }
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    // The same into `found`, whose storage is kept (per-frame callers allocate nothing).
    template <class T>
    void FindObjectsOfType(std::vector<T*>& found) const;
    // The first findable T for which `match` holds.
    template <class T, class Match>
    T* FindObjectOfType(Match match) const;
    GameObject* FindGameObject(std::string_view name) const;

    // While a build scope is open, new objects and components wait to be awoken until the
    // outermost scope closes, so Awake sees a finished tree.
    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };
    bool building() const { return buildDepth_ > 0; }

    // Application notifications to every component of an active object.
    void NotifyApplicationPause(bool paused);
    void NotifyApplicationQuit();

    // Subsystems.
    template <class T, class... A>
    T& AddSystem(A&&... args) {
        auto made = std::make_unique<T>(*this, std::forward<A>(args)...);
        T& ref = *made;
        systems_.push_back(std::move(made));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) {
                return t;
            }
        }
        return nullptr;
    }
    // The system of type T, added on first use.
    template <class T>
    T& System() {
        if (T* found = GetSystem<T>()) {
            return *found;
        }
        return AddSystem<T>();
    }

private:
    friend class GameObject;
    friend class Component;

    void Register(Component& component);
    void Unregister(Component& component);
    void NoteUnawoken(GameObject& object);
    void AwakenComponent(Component& component);
    void AwakenPending();
    void RunStarts();
    void FlushDestroyed();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void Release(GameObject& object);
    void Retire(Component& component);         // OnDisable, OnDestroy, its sequences end
    static bool Findable(const Component& c);  // alive and on an active object
    void UnloadScene(Scene& scene);
    void ProcessPendingScene();
    template <class F>
    void NotifyActive(F&& notify);
    void RunComponents(void (Component::*step)());
    void RunSystems(void (WorldSystem::*step)());

    TimeState time_;
    Coroutines coroutines_{time_};
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    SceneLoader sceneLoader_;
    std::string pendingScene_;

    std::vector<Component*> components_;  // creation order; nullptr where one was freed
    std::size_t freedComponents_ = 0;
    std::vector<ObjectId> pendingStart_;
    std::vector<ObjectId> pendingAwake_;
    std::vector<ObjectId> destroyQueue_;
    int buildDepth_ = 0;
    double fixedAccumulator_ = 0.0;
    World* previous_ = nullptr;
};

template <class T>
T* World::FindObjectOfType() const {
    for (Component* c : components_) {
        if (auto* t = dynamic_cast<T*>(c); t && Findable(*c)) {
            return t;
        }
    }
    return nullptr;
}

template <class T, class Match>
T* World::FindObjectOfType(Match match) const {
    for (Component* c : components_) {
        if (auto* t = dynamic_cast<T*>(c); t && Findable(*c) && match(*t)) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
void World::FindObjectsOfType(std::vector<T*>& found) const {
    found.clear();
    for (Component* c : components_) {
        if (auto* t = dynamic_cast<T*>(c); t && Findable(*c)) {
            found.push_back(t);
        }
    }
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
    std::vector<T*> found;
    FindObjectsOfType(found);
    return found;
}

}  // namespace engine
