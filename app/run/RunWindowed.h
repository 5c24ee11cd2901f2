#pragma once
// A run in a window: SDL window and GL context, the SDL input source, the display's frame
// rate. Returns the process exit code.

#include <ostream>

#include "app/run/RunOptions.h"

int RunWindowed(const RunOptions& options, std::ostream& out, std::ostream& err);
