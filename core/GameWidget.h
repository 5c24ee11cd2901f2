#pragma once
// What the game's button and toggle share (CRTP on the widget class): the text and image on
// their own object or anywhere below it, looked up once and kept, and the UI manager they were
// initialised with.

#include "core/UiCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIManager;

template <class Self>
class GameWidget {
public:
    engine::Text* Text() const { return UiCache::Own(owner(), mText); }
    engine::Text* ChildText() const { return UiCache::InChildren(owner(), mChildText); }
    engine::Image* Image() const { return UiCache::Own(owner(), mImage); }
    engine::Image* ChildImage() const { return UiCache::InChildren(owner(), mChildImage); }

    ::UIManager* UIManager() const;  // GameWidget.cpp, for the game's button and toggle
    void UIManager(::UIManager* value);

protected:
    // The common start of an initialisation: shown or hidden, and the UI manager kept.
    void Begin(::UIManager* uiManager, bool active) {
        owner().SetActive(active);
        UIManager(uiManager);
    }

private:
    engine::GameObject& owner() const { return static_cast<const Self*>(this)->gameObject(); }

    mutable engine::Ref<engine::Text> mText;
    mutable engine::Ref<engine::Text> mChildText;
    mutable engine::Ref<engine::Image> mImage;
    mutable engine::Ref<engine::Image> mChildImage;
    engine::Ref<::UIManager> _uiManager;
};
