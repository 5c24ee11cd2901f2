#pragma once
// Where input comes from: the platform (SDL events, written with the window) or a script.
// Input calls Poll once a frame, at the start of the frame, in the order sources were added.

#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends, in order, the events that arrived since the previous call. A platform source
    // drops key repeats, reports mouse button 0 or the first touch as the pointer (a touch never
    // also as its synthetic mouse event), names keys in lower case, and flips y so that the
    // origin is the bottom left of the drawable (y = drawable height - SDL's y).
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
