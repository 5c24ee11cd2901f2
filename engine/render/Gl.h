#pragma once
// The GL ES 3 entry points: libepoxy's loader on the desktop, the browser's WebGL 2 through
// emscripten's headers in the web build.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
