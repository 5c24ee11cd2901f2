#pragma once
// Toggle: an on/off switch. A click, while IsActive() and IsInteractable(), flips isOn; every
// change of isOn through isOn(bool) shows it and then notifies: the scene list
// `onValueChanged` runs, then `valueChanged(isOn)` is raised. SetIsOnWithoutNotify only shows.
// Shown: the `graphic` object is active while on, the `offGraphic` object while off.

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ClickList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    static void Reflect(TypeBuilder<Toggle>& type);

    Ref<GameObject> graphic;
    Ref<GameObject> offGraphic;
    ClickList onValueChanged;
    Event<bool> valueChanged;

    bool isOn() const { return isOn_; }
    void isOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEventData* eventData) override;
    void Awake() override;

private:
    void Show();

    bool isOn_ = true;
};

}  // namespace engine
