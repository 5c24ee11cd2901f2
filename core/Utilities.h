#pragma once
// Opening and closing a canvas group: opacity, hit testing and interactivity switch together.

namespace engine {
class CanvasGroup;
}

class Utilities {
public:
    static void Open(engine::CanvasGroup* canvas);   // nullptr: nothing
    static void Close(engine::CanvasGroup* canvas);  // nullptr: nothing
};
