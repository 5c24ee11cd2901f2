#pragma once
// Clip and controller files (JSON, comments allowed), loaded by path through Resources once
// RegisterAnimationLoaders() has run:
//   Resources::Load<AnimationClip>("Clips/IceCrack")            assets/Clips/IceCrack.json
//   Resources::Load<AnimatorController>("Controllers/Bear")     assets/Controllers/Bear.json
// A file with any problem does not load; every problem is reported (logged by Resources).
//
// Clip:
//   {
//     "name": "IceCrack",        // optional: the file's name
//     "length": 2.0,             // seconds; optional: the last key or event time
//     "loop": false,             // optional, false
//     "curves": [
//       { "path": "Cracks",      // relative to the animated object; "" or absent: the object
//         "property": "localScale.y",
//         "interpolation": "linear",       // "constant", "linear" (default) or "smooth"
//         "keys": [[0, 0], [2, 1]] },      // [time, value]
//       { "property": "localPosition", "keys": [[0, [0, 1, 0]], [1, [0, 2, 0]]] },
//       { "path": "Cracks", "property": "active", "keys": [[0, false], [0.1, true]] },
//       { "path": "Ring", "property": "blendShape.0", "keys": [[0, 0], [2, 100]] },
//       { "path": "Ring", "property": "material.color", "keys": [[0, [1, 1, 1, 1]]] }
//     ],
//     "events": [
//       { "time": 1.2, "function": "EnoughForSuccessShatter" },
//       { "time": 1.8, "function": "ShatterIce", "arg": 3 }   // arg: bool, int, float or string
//     ]
//   }
// Properties: see AnimationProperties.h. A value is a number, a bool, or a list of 1 to 4
// numbers as wide as the property.
//
// Controller:
//   {
//     "parameters": [
//       { "name": "isWalking", "type": "bool", "default": false },   // bool, trigger, float, int
//       { "name": "0", "type": "trigger" },
//       { "name": "speed", "type": "float", "default": 1.0 }
//     ],
//     "defaultState": "Idle",                 // optional: the first state
//     "states": [
//       { "name": "Idle", "clip": "Clips/BearIdle", "loop": true },   // loop: optional, the clip's
//       { "name": "Walk", "clip": { ...a clip written in place... }, "speed": 1.5 },
//       { "name": "Done" }                    // no clip: an empty state, 1 s long
//     ],
//     "transitions": [
//       { "from": "Idle", "to": "Walk",
//         "conditions": [{ "parameter": "isWalking", "mode": "if" }] },
//       { "from": "*", "to": "Idle", "conditions": [{ "parameter": "0" }] },   // "*": any state
//       { "from": "Walk", "to": "Done", "exitTime": 1.0, "duration": 0.25,
//         "conditions": [{ "parameter": "speed", "mode": "less", "value": 0.1 }] }
//     ]
//   }
// Condition modes: "if" (default; bool or trigger set, number not 0), "ifNot", "greater",
// "less", "equals", "notEqual". A transition switches at once: "duration" is kept, not blended.
// "canTransitionToSelf" (false) lets an any-state transition restart the state it leads to.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/AnimationClip.h"
#include "engine/motion/AnimatorController.h"

namespace engine {

// nullptr when the text is broken; then *problems says why (one line each).
std::shared_ptr<AnimationClip> ParseAnimationClip(std::string_view text,
                                                  std::vector<std::string>* problems = nullptr);
std::shared_ptr<AnimatorController> ParseAnimatorController(
    std::string_view text, std::vector<std::string>* problems = nullptr);

// Resources loaders for both asset types.
void RegisterAnimationLoaders();

}  // namespace engine
