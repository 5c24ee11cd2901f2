#pragma once
// One line of an input script:
//   1.50 down 540 960     press at (540, 960)
//   1.55 down PolishTop   press at the centre of a UI object, held until the next up
//   1.60 move 560 900     move the finger
//   3.00 up [X Y]         release (where the finger is, or at X Y)
//   4.00 key c            press and release a key
//   5.00 tap ButtonNext   press and release at the centre of a UI object
//   6.00 keydown c        press a key, held until its keyup
//   6.20 keyup c
// Times are seconds from the first frame of the game scene, never decreasing; positions are
// screen pixels with the origin at the bottom left. `#` starts a comment.
//
// A recorded session adds two kinds of line without a time:
//   run --seed 7 --window 540x960 --level 2    how the recorded run was set up
//   frames 0.0166 0.0171 0.0159                the time of each frame, in order, from the run's
//                                              first frame (the start-up's included)
// A script with frame times runs on exactly those frames, so its times are met exactly.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputEvent.h"

namespace engine {

struct ScriptedAction {
    double time = 0.0;
    int line = 0;
    InputEvent event;
    bool keyStroke = false;  // `key NAME`: the key's release follows its press
};

// The actions of a whole script, or the first problem as "line N: ...".
struct ScriptParse {
    std::vector<ScriptedAction> actions;
    std::vector<float> frameTimes;
    std::vector<std::string> runFlags;  // the words of the `run` lines, in order
    int runLine = 0;                    // the first `run` line, for messages
    int framesLine = 0;                 // the first `frames` line, for messages
    std::string error;

    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

}  // namespace engine
