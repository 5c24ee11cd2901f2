#pragma once
// One side button of the polishing stage, on the in-game panel. While the side still needs
// polishing and the finger is held on the button, it tells the stage so once a frame.
// Its markers show the side's state: red while rough, green once done.
//
// It sits with the igloo stages in the frame, not with the panel: the stage hears its event and
// switches it off, and the panel, above every mini-game, only holds the list.

#include <vector>

#include "Scripts/Behaviours/IgloStoneSides.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

class PolishIgloElement : public engine::Selectable {
public:
    static constexpr const char* kTypeName = "PolishIgloElement";
    static void Reflect(engine::TypeBuilder<PolishIgloElement>& type);

    static inline engine::StaticEvent<PolishIgloElement&, IgloStoneSides> OnIgloStoneElementClicked;

    // True: the side needs polishing (red markers); false: done (green), and silent.
    void ToggleElement(bool toggle);

    // Holding a side is play: the game hears the press, and its release takes the tool away.
    bool PassesPressToGame() const override { return true; }
    void OnPointerDown(const engine::PointerEventData* eventData) override;
    void OnPointerUp(const engine::PointerEventData* eventData) override;
    void Update() override;
    // A button hidden while held hears no release: the press ends with it.
    void OnDisable() override;

    IgloStoneSides igloStoneSides() const { return _igloStoneSides; }
    bool isActive() const { return _isActive; }
    bool isClicking() const { return _isClicking; }

private:
    IgloStoneSides _igloStoneSides = IgloStoneSides::Top;
    engine::Ref<engine::Image> _elementImage;  // the button's face; left as the scene has it
    std::vector<engine::Ref<engine::Image>> _indicatorImages;
    bool _isClicking = false;
    bool _isActive = false;
};
