#include "Scripts/Utilities/GizmosFromEveryWhereManager.h"

#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "engine/graphics/DebugLines.h"

engine::Ref<GizmosFromEveryWhereManager> GizmosFromEveryWhereManager::_instance;

void GizmosFromEveryWhereManager::Reflect(engine::TypeBuilder<GizmosFromEveryWhereManager>&) {}

void GizmosFromEveryWhereManager::DrawingEvent::Invoke() const {
    gizmoF.Raise();
    gizmoU.Raise();
}

void GizmosFromEveryWhereManager::DrawingEvent::RemoveAllListeners() {
    gizmoF.Clear();
    gizmoU.Clear();
}

GizmosFromEveryWhereManager::DrawingEvent& GizmosFromEveryWhereManager::gizmosDrawingEvents() {
    static DrawingEvent events;
    return events;
}

void GizmosFromEveryWhereManager::CreateInstanceIfClassInstanceNotExist() {
    if (_instance) {
        return;
    }
    engine::World& world = engine::World::Current();
    _instance = world.FindObjectOfType<GizmosFromEveryWhereManager>();
    if (!_instance) {
        _instance =
            &world.CreateGameObject("__Gizmos__").AddComponent<GizmosFromEveryWhereManager>();
    }
}

void GizmosFromEveryWhereManager::RemoveAllListeners() {
    gizmosDrawingEvents().RemoveAllListeners();
}

void GizmosFromEveryWhereManager::Awake() {
    // Whichever manager the scene holds serves when none is registered yet.
    if (!_instance) {
        _instance = this;
    }
}

void GizmosFromEveryWhereManager::LateUpdate() {
    if (engine::DebugLines::enabled() && _instance.get() == this) {
        gizmosDrawingEvents().Invoke();
    }
}
