#pragma once
// A run in a browser page (the emscripten build): the windowed run, one pass per animation
// frame as the browser's callback. Scripted plays (an input script in the page's query) step
// by the fixed frame time, so their frames and trace are those of a headless run. Saved files
// are copied to the browser's storage after each write.

#include <ostream>

#include "app/run/RunOptions.h"

// Starts the run and returns to the browser at once; at its end, once its files are stored,
// the page prints "frostfinger: exit N" on the console.
int RunWeb(const RunOptions& options, std::ostream& out, std::ostream& err);
