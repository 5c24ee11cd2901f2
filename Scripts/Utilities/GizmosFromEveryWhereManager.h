#pragma once
// Debug drawings handed in from anywhere, run every frame while debug lines are on.
// DrawingEvent::AddListener keeps nothing, so drawings handed in through it are never shown.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"

class GizmosFromEveryWhereManager : public engine::Component {
public:
    static constexpr const char* kTypeName = "GizmosFromEveryWhereManager";
    static void Reflect(engine::TypeBuilder<GizmosFromEveryWhereManager>& type);

    class DrawingEvent {
    public:
        engine::Event<> gizmoF;
        static inline engine::StaticEvent<> gizmoU;

        void AddListener(std::function<void()>) {}
        // gizmoF, then gizmoU.
        void Invoke() const;
        void RemoveAllListeners();
    };

    static DrawingEvent& gizmosDrawingEvents();
    static GizmosFromEveryWhereManager* instance() { return _instance.get(); }
    // Registers the scene's manager, or one on a new object "__Gizmos__" when there is none.
    static void CreateInstanceIfClassInstanceNotExist();
    static void RemoveAllListeners();

    void Awake() override;
    void LateUpdate() override;

private:
    static engine::Ref<GizmosFromEveryWhereManager> _instance;
};
