#include "core/GameWidget.h"

#include "core/CustomButton.h"
#include "core/CustomToggle.h"
#include "core/UIManager.h"

template <class Self>
::UIManager* GameWidget<Self>::UIManager() const {
    return _uiManager.get();
}

template <class Self>
void GameWidget<Self>::UIManager(::UIManager* value) {
    _uiManager = value;
}

template class GameWidget<CustomButton>;
template class GameWidget<CustomToggle>;
