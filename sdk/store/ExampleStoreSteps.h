#pragma once

#include "sdk/store/Keppa.h"

namespace Orvanta {

// What the three example components do with their store once it is open.
class ExampleStoreSteps {
public:
    // Sets "someInteger" = 5 and a GameConfig with someVersion "5.5.5.5.5" under "gameConfig",
    // reads both back, saves; returns the integer read.
    static int FillReadAndSave(Keppa& keppa);
    // The examples' error listener: the error's name as an error line.
    static void OnKeppaError(KeppaError error);
};

}  // namespace Orvanta
